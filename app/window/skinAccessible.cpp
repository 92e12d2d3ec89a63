#include "window/skinAccessible.h"

#include <string>

#include "Banner.h"
#include "window/accessibleControls.h"
#include "window/forwardingAccessible.h"
#include "window/links.h"
#include "window/mainWindow.h"
#include "window/skinKeyboard.h"
#include "window/skinParts.h"
#include "textCodePage.h"

namespace {

// Child ids: first the drawn parts in reading order, then the controls in tab order.
constexpr LONG FIRST_CONTROL_ID = SKIN_PART_COUNT + 1;
constexpr LONG CHILD_COUNT = SKIN_PART_COUNT + MAIN_CONTROL_COUNT;

int partOf(const VARIANT& child) {
  if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > SKIN_PART_COUNT) return -1;
  return int(child.lVal - 1);
}

HWND controlOf(const VARIANT& child) {
  if (child.vt != VT_I4 || child.lVal < FIRST_CONTROL_ID || child.lVal > CHILD_COUNT) {
    return nullptr;
  }
  return mainControl(int(child.lVal - FIRST_CONTROL_ID));
}

// The object a control answers with for itself (see accessibleControls.cpp).
IAccessible* controlObject(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return object;
}

VARIANT selfId() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

std::wstring menuName(int part) {
  std::wstring name;
  for (const wchar_t* at = skinMenuTitle(part - SKIN_PART_FILE_MENU); *at; ++at) {
    if (*at == L'&' && at[1] != L'&') continue;
    if (*at == L'&') ++at;
    name += *at;
  }
  return name;
}

std::wstring partName(int part) {
  switch (part) {
    case SKIN_PART_MINIMIZE: return L"Simge durumuna küçült";
    case SKIN_PART_CLOSE: return L"Kapat";
    case SKIN_PART_LINK_TAB: return L"Tarvos Teknik Kitaplar";
    // The banners are pictures with a link and no caption.
    case SKIN_PART_BANNER: return L"Reklam";
    case SKIN_PART_LOGO: return L"Tarvos Yayıncılık";
    default: return menuName(part);
  }
}

const char* partLink(int part) {
  switch (part) {
    case SKIN_PART_LINK_TAB: return PUBLISHER_BOOKS_URL;
    case SKIN_PART_BANNER: return gBanner.currentUrl();
    case SKIN_PART_LOGO: return SPONSOR_URL;
    default: return nullptr;
  }
}

LONG partRole(int part) {
  switch (skinParts[part].kind) {
    case SKIN_PART_BUTTON: return ROLE_SYSTEM_PUSHBUTTON;
    case SKIN_PART_MENU: return ROLE_SYSTEM_MENUITEM;
    default: return ROLE_SYSTEM_LINK;
  }
}

class SkinAccessible : public ForwardingAccessible {
 public:
  SkinAccessible(IAccessible* standard, HWND window) : ForwardingAccessible(standard), window(window) {}

  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!count) return E_POINTER;
    *count = CHILD_COUNT;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (partOf(child) >= 0) return S_FALSE;  // a part is an element of this object
    HWND control = controlOf(child);
    if (!control) return E_INVALIDARG;
    IAccessible* accessible = controlObject(control);
    if (!accessible) return S_FALSE;
    *object = accessible;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    int part = partOf(child);
    if (part >= 0) return answerText(partName(part).c_str(), name);
    if (HWND control = controlOf(child)) return askControl(control, name, &IAccessible::get_accName);
    return ForwardingAccessible::get_accName(child, name);
  }

  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    int part = partOf(child);
    if (part < 0) return ForwardingAccessible::get_accValue(child, value);
    const char* link = partLink(part);
    if (!link) return DISP_E_MEMBERNOTFOUND;
    return answerText(wideFrom1254(link).c_str(), value);
  }

  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (partOf(child) >= 0) return DISP_E_MEMBERNOTFOUND;
    return ForwardingAccessible::get_accDescription(child, description);
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    int part = partOf(child);
    if (part >= 0) return answerNumber(partRole(part), role);
    return ForwardingAccessible::get_accRole(child, role);
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    int part = partOf(child);
    if (part < 0) return ForwardingAccessible::get_accState(child, state);
    LONG flags = 0;
    if (!IsWindowVisible(window)) flags |= STATE_SYSTEM_INVISIBLE;
    if (skinParts[part].kind == SKIN_PART_MENU) flags |= STATE_SYSTEM_HASPOPUP;
    if (skinParts[part].kind == SKIN_PART_LINK) {
      flags |= partLink(part) ? STATE_SYSTEM_LINKED : STATE_SYSTEM_UNAVAILABLE;
    }
    return answerNumber(flags, state);
  }

  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    if (partOf(child) >= 0) return DISP_E_MEMBERNOTFOUND;
    return ForwardingAccessible::get_accHelp(child, help);
  }

  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    int part = partOf(child);
    if (part < 0) return ForwardingAccessible::get_accKeyboardShortcut(child, shortcut);
    wchar_t letter = skinParts[part].kind == SKIN_PART_MENU
                         ? menuMnemonic(skinMenuTitle(part - SKIN_PART_FILE_MENU))
                         : 0;
    if (!letter) return DISP_E_MEMBERNOTFOUND;
    wchar_t text[] = L"Alt+?";
    text[4] = letter;
    return answerText(text, shortcut);
  }

  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    int part = partOf(child);
    if (part < 0) return ForwardingAccessible::get_accDefaultAction(child, action);
    switch (skinParts[part].kind) {
      case SKIN_PART_BUTTON: return answerText(L"Bas", action);
      case SKIN_PART_MENU: return answerText(L"Aç", action);
      default: return answerText(L"Git", action);
    }
  }

  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    if (partOf(child) >= 0) return DISP_E_MEMBERNOTFOUND;
    return ForwardingAccessible::accSelect(flags, child);
  }

  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    int part = partOf(child);
    HWND control = controlOf(child);
    if (part < 0 && !control) return ForwardingAccessible::accLocation(left, top, width, height, child);
    if (!left || !top || !width || !height) return E_POINTER;
    RECT area;
    if (control) {
      GetWindowRect(control, &area);
    } else {
      area = skinPixels(skinParts[part].area);
      MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    }
    *left = area.left;
    *top = area.top;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_POINTER;
    VariantInit(end);
    LONG from = start.vt == VT_I4 ? start.lVal : -1;
    LONG to = -1;
    if (from == CHILDID_SELF && direction == NAVDIR_FIRSTCHILD) to = 1;
    else if (from == CHILDID_SELF && direction == NAVDIR_LASTCHILD) to = CHILD_COUNT;
    else if (from >= 1 && from <= CHILD_COUNT && direction == NAVDIR_NEXT) to = from + 1;
    else if (from >= 1 && from <= CHILD_COUNT && direction == NAVDIR_PREVIOUS) to = from - 1;
    else if (from == CHILDID_SELF) return ForwardingAccessible::accNavigate(direction, start, end);
    else return DISP_E_MEMBERNOTFOUND;
    if (to < 1 || to > CHILD_COUNT) return S_FALSE;
    return answerChild(to, end);
  }

  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    POINT at = {x, y};
    ScreenToClient(window, &at);
    SkinPoint units = skinPointOf(at.x, at.y);
    int part = skinPartAt(units.x, units.y);
    if (part < 0) return ForwardingAccessible::accHitTest(x, y, child);
    return answerNumber(part + 1, child);
  }

  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    int part = partOf(child);
    if (part < 0) return ForwardingAccessible::accDoDefaultAction(child);
    // A menu runs a loop of its own: the part acts after the reader's call has returned.
    PostMessageW(window, WM_SKIN_PART_ACTION, WPARAM(part), 0);
    return S_OK;
  }

 private:
  HRESULT askControl(HWND control, BSTR* answer,
                     HRESULT (STDMETHODCALLTYPE IAccessible::*question)(VARIANT, BSTR*)) {
    IAccessible* object = controlObject(control);
    if (!object) return E_FAIL;
    HRESULT result = (object->*question)(selfId(), answer);
    object->Release();
    return result;
  }

  HRESULT answerChild(LONG id, VARIANT* answer) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    IDispatch* object = nullptr;
    if (get_accChild(child, &object) == S_OK && object) {
      answer->vt = VT_DISPATCH;
      answer->pdispVal = object;
      return S_OK;
    }
    return answerNumber(id, answer);
  }

  HWND window;
};

}  // namespace

LRESULT answerSkinObjectRequest(HWND window, WPARAM wParam, LPARAM lParam) {
  if (LONG(lParam) != OBJID_CLIENT) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                       reinterpret_cast<void**>(&standard)))) {
    return 0;
  }
  SkinAccessible* object = new SkinAccessible(standard, window);
  standard->Release();
  return answerObjectRequest(object, wParam);
}
