#include "window/accessibleControls.h"

#include <commctrl.h>

#include <string>

#include "lookup/dictionaryControls.h"
#include "mywords/favouriteStar.h"
#include "mywords/myWords.h"
#include "textCodePage.h"
#include "window/forwardingAccessible.h"
#include "window/mainWindow.h"

namespace {

// Windows 8's event for a changed live region; the headers of older Windows lack it.
constexpr DWORD EVENT_LIVE_REGION_CHANGED = 0x8019;

struct ControlDescription {
  HWND* window;
  const wchar_t* name;
  LONG role;
};

const ControlDescription controls[MAIN_CONTROL_COUNT] = {
    {&searchBox, L"Aranacak kelime", ROLE_SYSTEM_COMBOBOX},
    {&favouriteStar, L"Sık kullanılan", ROLE_SYSTEM_CHECKBUTTON},
    {&en2trButton, L"İngilizce", ROLE_SYSTEM_RADIOBUTTON},
    {&tr2enButton, L"Türkçe", ROLE_SYSTEM_RADIOBUTTON},
    {&pasteButton, L"Panodan yapıştır", ROLE_SYSTEM_PUSHBUTTON},
    {&scanButton, L"Başlık Tara", ROLE_SYSTEM_PUSHBUTTON},
    {&headwordList, L"Başlıklar", ROLE_SYSTEM_LIST},
    {&entryDisplay, L"Madde", ROLE_SYSTEM_TEXT}};

// The search box's edit: the keyboard focus is there while the user types.
HWND searchEdit = nullptr;
constexpr UINT_PTR SEARCH_EDIT_INDEX = MAIN_CONTROL_COUNT;

std::wstring shownHeadword;  // what the display's value says

// A control as the standard object describes it, with its name, role and state from here.
class ControlAccessible : public ForwardingAccessible {
 public:
  ControlAccessible(IAccessible* standard, HWND window, const ControlDescription& description)
      : ForwardingAccessible(standard), window(window), description(description) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!isSelf(child)) return ForwardingAccessible::get_accName(child, name);
    return answerText(description.name, name);
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!isSelf(child)) return ForwardingAccessible::get_accRole(child, role);
    return answerNumber(description.role, role);
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!isSelf(child)) return ForwardingAccessible::get_accState(child, state);
    LONG flags = 0;
    VARIANT standardState;
    VariantInit(&standardState);
    if (SUCCEEDED(standard->get_accState(child, &standardState)) && standardState.vt == VT_I4) {
      flags = standardState.lVal;
    }
    flags &= ~(STATE_SYSTEM_FOCUSED | STATE_SYSTEM_CHECKED);
    if (IsWindowVisible(window) && IsWindowEnabled(window)) flags |= STATE_SYSTEM_FOCUSABLE;
    if (holdsFocus(window)) flags |= STATE_SYSTEM_FOCUSED;
    if (description.role == ROLE_SYSTEM_RADIOBUTTON &&
        SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED) {
      flags |= STATE_SYSTEM_CHECKED;
    }
    if (window == favouriteStar) {
      if (shownIsFavourite()) flags |= STATE_SYSTEM_CHECKED;
      // No entry shown (the credits, an offer): nothing to keep.
      if (!IsWindowEnabled(window)) flags |= STATE_SYSTEM_UNAVAILABLE;
    }
    if (window == entryDisplay) flags |= STATE_SYSTEM_READONLY;
    return answerNumber(flags, state);
  }

  // The display's value is the headword it shows; the rest keep the standard value.
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!isSelf(child) || window != entryDisplay) {
      return ForwardingAccessible::get_accValue(child, value);
    }
    return answerText(shownHeadword.c_str(), value);
  }

 private:
  HWND window;
  const ControlDescription& description;
};

LRESULT CALLBACK accessibleControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR index) {
  if (message == WM_GETOBJECT && LONG(lParam) == OBJID_CLIENT) {
    IAccessible* standard = nullptr;
    if (SUCCEEDED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                            reinterpret_cast<void**>(&standard)))) {
      // The search box's edit speaks as the search box: the focus is in it as the user types.
      const ControlDescription& description = controls[index == SEARCH_EDIT_INDEX ? 0 : index];
      ControlAccessible* object = new ControlAccessible(standard, window, description);
      standard->Release();
      return answerObjectRequest(object, wParam);
    }
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, accessibleControlProc, id);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// One reference to the notification of UI Automation, where the system has it (Windows 10's
// Fall Creators Update on); a screen reader speaks it whatever has the focus.
typedef HRESULT(WINAPI* HostProviderFromHwnd)(HWND, IUnknown**);
typedef HRESULT(WINAPI* RaiseNotificationEvent)(IUnknown*, int, int, BSTR, BSTR);
constexpr int NOTIFICATION_KIND_ACTION_COMPLETED = 2;
constexpr int NOTIFICATION_PROCESSING_MOST_RECENT = 3;

void raiseAutomationNotification(const std::wstring& text) {
  static bool looked = false;
  static HostProviderFromHwnd hostProvider = nullptr;
  static RaiseNotificationEvent raise = nullptr;
  if (!looked) {
    looked = true;
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    if (automation) {
      hostProvider = reinterpret_cast<HostProviderFromHwnd>(
          reinterpret_cast<void*>(GetProcAddress(automation, "UiaHostProviderFromHwnd")));
      raise = reinterpret_cast<RaiseNotificationEvent>(
          reinterpret_cast<void*>(GetProcAddress(automation, "UiaRaiseNotificationEvent")));
    }
  }
  if (!hostProvider || !raise) return;
  IUnknown* provider = nullptr;
  if (FAILED(hostProvider(entryDisplay, &provider)) || !provider) return;
  BSTR displayString = SysAllocString(text.c_str());
  BSTR activity = SysAllocString(L"Madde");
  raise(provider, NOTIFICATION_KIND_ACTION_COMPLETED, NOTIFICATION_PROCESSING_MOST_RECENT,
        displayString, activity);
  SysFreeString(activity);
  SysFreeString(displayString);
  provider->Release();
}

}  // namespace

HWND mainControl(int index) { return *controls[index].window; }

bool holdsFocus(HWND control) {
  HWND focus = GetFocus();
  return focus && (focus == control || IsChild(control, focus));
}

void makeControlsAccessible() {
  HWND previous = HWND_TOP;
  for (int i = 0; i < MAIN_CONTROL_COUNT; ++i) {
    HWND control = mainControl(i);
    // A bitmap button shows only its bitmap; its text is the name the system reads.
    if (controls[i].role == ROLE_SYSTEM_RADIOBUTTON || controls[i].role == ROLE_SYSTEM_PUSHBUTTON ||
        controls[i].role == ROLE_SYSTEM_CHECKBUTTON) {
      SetWindowTextW(control, controls[i].name);
    }
    SetWindowLongW(control, GWL_STYLE, GetWindowLongW(control, GWL_STYLE) | WS_TABSTOP);
    // The windows' order is the order the system walks them in; the controls do not overlap.
    SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = control;
    SetWindowSubclass(control, accessibleControlProc, 1, DWORD_PTR(i));
  }
  searchEdit = FindWindowExW(searchBox, nullptr, L"Edit", nullptr);
  if (searchEdit) SetWindowSubclass(searchEdit, accessibleControlProc, 1, SEARCH_EDIT_INDEX);
}

void announceEntry(const char* headword) {
  shownHeadword = wideFrom1254(headword);
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, entryDisplay, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_LIVE_REGION_CHANGED, entryDisplay, OBJID_CLIENT, CHILDID_SELF);
  raiseAutomationNotification(shownHeadword);
}
