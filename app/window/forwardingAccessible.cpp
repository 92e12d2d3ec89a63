#include "window/forwardingAccessible.h"

ForwardingAccessible::ForwardingAccessible(IAccessible* standard)
    : standard(standard), references(1) {
  standard->AddRef();
}

ForwardingAccessible::~ForwardingAccessible() { standard->Release(); }

HRESULT ForwardingAccessible::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
      IsEqualIID(iid, IID_IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG ForwardingAccessible::AddRef() { return ULONG(InterlockedIncrement(&references)); }

ULONG ForwardingAccessible::Release() {
  LONG left = InterlockedDecrement(&references);
  if (left == 0) delete this;
  return ULONG(left);
}

HRESULT ForwardingAccessible::GetTypeInfoCount(UINT* count) {
  return standard->GetTypeInfoCount(count);
}
HRESULT ForwardingAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  return standard->GetTypeInfo(index, locale, info);
}
HRESULT ForwardingAccessible::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) {
  return standard->GetIDsOfNames(iid, names, count, locale, ids);
}
HRESULT ForwardingAccessible::Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) {
  // Through the standard object it would call the standard object's methods, not ours.
  (void)member, (void)iid, (void)locale, (void)flags, (void)parameters, (void)result;
  (void)exception, (void)argumentError;
  return E_NOTIMPL;
}

HRESULT ForwardingAccessible::get_accParent(IDispatch** parent) {
  return standard->get_accParent(parent);
}
HRESULT ForwardingAccessible::get_accChildCount(LONG* count) {
  return standard->get_accChildCount(count);
}
HRESULT ForwardingAccessible::get_accChild(VARIANT child, IDispatch** object) {
  return standard->get_accChild(child, object);
}
HRESULT ForwardingAccessible::get_accName(VARIANT child, BSTR* name) {
  return standard->get_accName(child, name);
}
HRESULT ForwardingAccessible::get_accValue(VARIANT child, BSTR* value) {
  return standard->get_accValue(child, value);
}
HRESULT ForwardingAccessible::get_accDescription(VARIANT child, BSTR* description) {
  return standard->get_accDescription(child, description);
}
HRESULT ForwardingAccessible::get_accRole(VARIANT child, VARIANT* role) {
  return standard->get_accRole(child, role);
}
HRESULT ForwardingAccessible::get_accState(VARIANT child, VARIANT* state) {
  return standard->get_accState(child, state);
}
HRESULT ForwardingAccessible::get_accHelp(VARIANT child, BSTR* help) {
  return standard->get_accHelp(child, help);
}
HRESULT ForwardingAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  return standard->get_accHelpTopic(file, child, topic);
}
HRESULT ForwardingAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return standard->get_accKeyboardShortcut(child, shortcut);
}
HRESULT ForwardingAccessible::get_accFocus(VARIANT* focus) { return standard->get_accFocus(focus); }
HRESULT ForwardingAccessible::get_accSelection(VARIANT* selection) {
  return standard->get_accSelection(selection);
}
HRESULT ForwardingAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  return standard->get_accDefaultAction(child, action);
}
HRESULT ForwardingAccessible::accSelect(LONG flags, VARIANT child) {
  return standard->accSelect(flags, child);
}
HRESULT ForwardingAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) {
  return standard->accLocation(left, top, width, height, child);
}
HRESULT ForwardingAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  return standard->accNavigate(direction, start, end);
}
HRESULT ForwardingAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
  return standard->accHitTest(x, y, child);
}
HRESULT ForwardingAccessible::accDoDefaultAction(VARIANT child) {
  return standard->accDoDefaultAction(child);
}
HRESULT ForwardingAccessible::put_accName(VARIANT child, BSTR name) {
  return standard->put_accName(child, name);
}
HRESULT ForwardingAccessible::put_accValue(VARIANT child, BSTR value) {
  return standard->put_accValue(child, value);
}

bool isSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT answerText(const wchar_t* text, BSTR* answer) {
  if (!answer) return E_POINTER;
  *answer = SysAllocString(text);
  return *answer ? S_OK : E_OUTOFMEMORY;
}

HRESULT answerNumber(LONG number, VARIANT* answer) {
  if (!answer) return E_POINTER;
  VariantInit(answer);
  answer->vt = VT_I4;
  answer->lVal = number;
  return S_OK;
}

LRESULT answerObjectRequest(ForwardingAccessible* object, WPARAM wParam) {
  if (!object) return 0;
  // The result holds its own reference (or a marshalled copy); ours goes.
  LRESULT result = LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
  object->Release();
  return result;
}
