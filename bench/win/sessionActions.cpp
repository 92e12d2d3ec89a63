#include "sessionActions.h"

#include <cstdio>
#include <functional>

#include "resource.h"

namespace {

constexpr DWORD STEP_TIMEOUT_MS = 15000;
// Between two rotations of a strip whose banners show for one timer step each.
constexpr DWORD ROTATION_TIMEOUT_MS = 5000;
const char SETTINGS_CAPTION[] = "Zelvani Ayarları";

bool waitFor(Session& session, const std::function<bool()>& condition, const std::string& what) {
  if (waitUntil(condition, STEP_TIMEOUT_MS)) return true;
  session.failure = what;
  if (WaitForSingleObject(session.program.process, 0) == WAIT_OBJECT_0) {
    session.failure += " (the program has ended)";
  }
  return false;
}

std::wstring wide1254(const std::string& text) {
  wchar_t wide[1024];
  int length = MultiByteToWideChar(1254, 0, text.data(), int(text.size()), wide, 1024);
  return std::wstring(wide, length > 0 ? length : 0);
}

void setSearchBoxText(Session& session, const std::string& text) {
  std::wstring wide = wide1254(text);
  SendMessageW(session.probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::string selectedHeadword(HWND list) {
  int row = listSelection(list);
  if (row < 0 || SendMessageW(list, LB_GETTEXTLEN, row, 0) >= 1024) return "";
  wchar_t wide[1024];
  LRESULT length = SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(wide));
  return toCp1254(wide, int(length));
}

void sendSystemKey(wchar_t character) {
  INPUT inputs[2] = {};
  for (int k = 0; k < 2; ++k) {
    inputs[k].type = INPUT_KEYBOARD;
    if (character == L'\b') {
      inputs[k].ki.wVk = VK_BACK;
    } else {
      inputs[k].ki.wScan = character;
      inputs[k].ki.dwFlags = KEYEVENTF_UNICODE;
    }
    if (k) inputs[k].ki.dwFlags |= KEYEVENTF_KEYUP;
  }
  SendInput(2, inputs, sizeof(INPUT));
}

// One keystroke in the search box; done when the box shows the text it leads to, which the
// program's thread answers only after the key's whole handling (lookup, list, entry) is over.
bool pressSearchKey(Session& session, wchar_t character, const std::string& expected) {
  if (session.systemInput) {
    sendSystemKey(character);
  } else {
    PostMessageW(session.searchEdit, WM_CHAR, character, 1);
  }
  return waitFor(session, [&] { return controlText(session.probe.searchBox) == expected; },
                 "the search box showing \"" + expected + "\"");
}

struct DialogSearch {
  DWORD processId;
  int childId;
  HWND found;
};

BOOL CALLBACK matchDialogWithChild(HWND window, LPARAM param) {
  DialogSearch* search = reinterpret_cast<DialogSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[16] = "";
  GetClassNameA(window, className, sizeof className);
  if (owner == search->processId && lstrcmpA(className, "#32770") == 0 &&
      GetDlgItem(window, search->childId)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// A dialog of the process holding a control with this identifier, shown or not.
HWND findDialogWithChild(DWORD processId, int childId) {
  DialogSearch search = {processId, childId, nullptr};
  EnumWindows(matchDialogWithChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool closeDialog(Session& session, HWND dialog, int command, const std::string& name) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
  return waitFor(session, [&] { return !IsWindow(dialog); }, name + " closed");
}

// A checksum of the banner strip (client rectangle 8,284-307,332) as the screen shows it.
unsigned long long stripChecksum(HWND main) {
  const int width = 299, height = 48;
  // The copy of the strip, made once for the whole run.
  static HDC memory = nullptr;
  static unsigned* pixels = nullptr;
  HDC screen = GetDC(nullptr);
  if (!memory) {
    memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP strip = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(memory, strip);
    pixels = static_cast<unsigned*>(bits);
  }
  POINT origin = clientToScreen(main, 8, 284);
  BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  GdiFlush();
  ReleaseDC(nullptr, screen);
  unsigned long long hash = 1469598103934665603ull;  // FNV-1a
  for (int i = 0; i < width * height; ++i) hash = (hash ^ (pixels[i] & 0xFFFFFF)) * 1099511628211ull;
  return hash;
}

// Where the program's keyboard focus is.
HWND focusOf(const Session& session) {
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(session.probe.main, nullptr), &thread);
  return thread.hwndFocus;
}

// Keys through the system's input go to the window that has the focus: a click into the search
// box first when it does not have it (after a dialog, for one), as a user would click.
bool focusSearchBox(Session& session) {
  if (GetForegroundWindow() != session.probe.main) bringToFront(session.probe);
  if (focusOf(session) == session.searchEdit) return true;
  clickAt(centreOf(session.searchEdit));
  return waitFor(session, [&] { return focusOf(session) == session.searchEdit; },
                 "the keyboard focus in the search box");
}

}  // namespace

bool startSession(const std::string& folder, bool systemInput, Session& session) {
  session.systemInput = systemInput;
  writePlainRunSettings();
  if (!startChild("\"" + folder + "\\lugatix.exe\"", folder, session.program)) {
    session.failure = "lugatix.exe started";
    return false;
  }
  if (!waitForMainWindow(session.program.id, 60000, session.probe)) {
    session.failure = "the main window with its list";
    return false;
  }
  session.searchEdit = FindWindowExA(session.probe.searchBox, nullptr, "Edit", nullptr);
  if (!session.searchEdit) {
    session.failure = "the edit inside the search box";
    return false;
  }
  bringToFront(session.probe);
  session.english = isChecked(session.probe.en2trButton);
  return true;
}

DWORD endSession(Session& session) {
  if (!session.program.process) return 0;
  PostMessageA(session.probe.main, WM_COMMAND, IDM_EXIT, 0);
  return waitForChildEnd(session.program, 30000);
}

bool typeAndErase(Session& session, const std::string& word, size_t letters, long& keys) {
  if (session.systemInput && !focusSearchBox(session)) return false;
  std::wstring wide = wide1254(word);  // one character per byte in code page 1254
  std::string typed;
  for (size_t i = 0; i < letters && i < wide.size(); ++i) {
    typed = word.substr(0, i + 1);
    if (!pressSearchKey(session, wide[i], typed)) return false;
    ++keys;
  }
  if (typed == word &&
      !waitFor(session, [&] { return selectedHeadword(session.probe.list) == word; },
               "the list landed on \"" + word + "\"")) {
    return false;
  }
  while (!typed.empty()) {
    typed.pop_back();
    if (!pressSearchKey(session, L'\b', typed)) return false;
    ++keys;
  }
  return true;
}

bool switchDirection(Session& session) {
  HWND target = session.english ? session.probe.tr2enButton : session.probe.en2trButton;
  SendMessageW(target, BM_CLICK, 0, 0);
  if (!waitFor(session, [&] { return isChecked(target) && controlText(session.probe.searchBox).empty(); },
               session.english ? "Turkish-English chosen" : "English-Turkish chosen")) {
    return false;
  }
  session.english = !session.english;
  return true;
}

bool showEnglishEntry(Session& session, const std::string& word, bool hasPicture) {
  std::string command = "EN" + word;
  COPYDATASTRUCT record = {0, DWORD(command.size() + 1), const_cast<char*>(command.c_str())};
  DWORD_PTR result = 0;
  SendMessageTimeoutA(session.probe.main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record),
                      SMTO_NORMAL, STEP_TIMEOUT_MS, &result);
  session.english = true;
  DWORD id = session.program.id;
  return waitFor(session,
                 [&] {
                   if (selectedHeadword(session.probe.list) != word) return false;
                   HWND viewer = findDialogWithChild(id, IDC_ZOOM11);
                   bool shown = viewer && IsWindowVisible(viewer);
                   return hasPicture ? shown && windowText1254(viewer) == word : !shown;
                 },
                 "\"" + word + "\" shown " + (hasPicture ? "with its picture" : "without a picture"));
}

bool scanAndClose(Session& session, const std::string& text, bool throughButton) {
  setSearchBoxText(session, text);  // no lookup: a set text raises no edit-change notification
  if (throughButton) {
    PostMessageW(session.probe.scanButton, BM_CLICK, 0, 0);
  } else {
    PostMessageW(session.probe.main, WM_COMMAND, IDM_SCAN, 0);
  }
  DWORD id = session.program.id;
  HWND dialog = nullptr;
  if (!waitFor(session,
               [&] {
                 dialog = findDialogWithChild(id, IDC_SCAN_RESULTS);
                 return dialog && IsWindowVisible(dialog) &&
                        SendMessageW(GetDlgItem(dialog, IDC_SCAN_RESULTS), LB_GETCOUNT, 0, 0) > 0;
               },
               "the scan dialog of \"" + text + "\" with its results")) {
    return false;
  }
  if (!closeDialog(session, dialog, IDCANCEL, "the scan dialog")) return false;
  setSearchBoxText(session, "");
  return true;
}

bool openAndCloseSettings(Session& session, bool ok) {
  PostMessageW(session.probe.main, WM_COMMAND, IDM_SETTINGS, 0);
  HWND dialog = nullptr;
  DWORD id = session.program.id;
  if (!waitFor(session, [&] { return (dialog = findProcessWindow(id, "#32770", SETTINGS_CAPTION)) != nullptr; },
               "the settings dialog")) {
    return false;
  }
  return closeDialog(session, dialog, ok ? IDOK : IDCANCEL, "the settings dialog");
}

bool watchBannerRotations(Session& session, int rotations) {
  HWND main = session.probe.main;
  unsigned long long shown = stripChecksum(main);
  for (int seen = 0; seen < rotations; ++seen) {
    // A new banner counts once the strip holds it for two looks in a row: a look in the
    // middle of a repaint (background erased, skin drawn, banner not yet) is no banner.
    bool changed = waitUntil(
        [&] {
          unsigned long long now = stripChecksum(main);
          if (now == shown) return false;
          Sleep(2);
          if (stripChecksum(main) != now) return false;
          shown = now;
          return true;
        },
        ROTATION_TIMEOUT_MS);
    if (!changed) {
      char what[100];
      std::snprintf(what, sizeof what, "banner rotation %d of %d", seen + 1, rotations);
      session.failure = what;
      return false;
    }
  }
  return true;
}
