#include "uiProbe.h"

#include <shlobj.h>

#include "desktopEvidence.h"
#include "testFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

struct ChildSearch {
  MainWindowProbe* probe;
  std::vector<HWND> buttons;
};

BOOL CALLBACK classifyChild(HWND child, LPARAM param) {
  ChildSearch* search = reinterpret_cast<ChildSearch*>(param);
  if (GetParent(child) != search->probe->main) return TRUE;  // only direct children
  char className[64] = "";
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpiA(className, "ComboBox") == 0) search->probe->searchBox = child;
  else if (lstrcmpiA(className, "RichEdit20W") == 0) search->probe->display = child;
  else if (lstrcmpiA(className, "ListBox") == 0) search->probe->list = child;
  else if (lstrcmpiA(className, "Button") == 0) search->buttons.push_back(child);
  return TRUE;
}

// Waits until the thread of another process's window has handled what it has been sent so far.
// Wine keeps the X server's pointer in step with every mouse input; the X events that causes
// reach the program only when its thread next asks for messages, and are queued then as new
// input. A program still busy with an earlier click (opening a link, showing a window) would
// take them after the next input, and see the cursor jump back. A message answered means its
// thread has taken in those events first.
void settleThreadOf(HWND window) {
  if (!window) return;
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == GetCurrentProcessId()) return;
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
}

// The window that takes the inputs: the one under the cursor for the mouse, the foreground
// window for keys.
HWND receiverOf(const std::vector<INPUT>& inputs) {
  if (inputs.empty()) return nullptr;
  if (inputs.front().type != INPUT_MOUSE) return GetForegroundWindow();
  POINT cursor;
  return GetCursorPos(&cursor) ? WindowFromPoint(cursor) : nullptr;
}

void sendInputs(std::vector<INPUT>& inputs) {
  settleThreadOf(receiverOf(inputs));
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  Sleep(30);
  settleThreadOf(receiverOf(inputs));
}

// The primary screen's size, asked again for a while when Wine gives 0 (its log then says
// "Failed to read display config").
SIZE screenSize() {
  for (int attempt = 0; attempt < 500; ++attempt) {
    SIZE size = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (size.cx > 0 && size.cy > 0) return size;
    Sleep(10);
  }
  ADD_FAILURE() << "the screen has no size";
  return SIZE{1, 1};
}

INPUT mouseInput(POINT screen, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  // Absolute coordinates run from 0 to 65535 over the primary screen.
  SIZE size = screenSize();
  input.mi.dx = LONG((screen.x * 65536 + size.cx - 1) / size.cx);
  input.mi.dy = LONG((screen.y * 65536 + size.cy - 1) / size.cy);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return input;
}

}  // namespace

bool waitForMainWindow(DWORD processId, DWORD timeoutMs, MainWindowProbe& probe) {
  DWORD start = GetTickCount();
  bool shown = waitUntil(
      [&] {
        probe = MainWindowProbe();
        HWND main = nullptr;
        while ((main = FindWindowExA(nullptr, main, "Lugatix", "Zelvani 2006")) != nullptr) {
          DWORD owner = 0;
          GetWindowThreadProcessId(main, &owner);
          if (owner == processId && IsWindowVisible(main)) break;
        }
        if (!main) return false;
        probe.main = main;
        ChildSearch search = {&probe, {}};
        EnumChildWindows(main, classifyChild, reinterpret_cast<LPARAM>(&search));
        // An older build, which a benchmark may measure beside this one, has no star.
        size_t buttons = search.buttons.size();
        if ((buttons != 4 && buttons != 5) || !probe.searchBox || !probe.display || !probe.list) {
          return false;
        }
        // Four buttons stand in a row: direction, direction, paste, scan; the favourite star
        // stands below them, beside the search box.
        std::vector<std::pair<std::pair<LONG, LONG>, HWND>> row;
        for (HWND button : search.buttons) {
          RECT rect;
          GetWindowRect(button, &rect);
          row.push_back({{rect.top, rect.left}, button});
        }
        std::sort(row.begin(), row.end());
        probe.en2trButton = row[0].second;
        probe.tr2enButton = row[1].second;
        probe.pasteButton = row[2].second;
        probe.scanButton = row[3].second;
        probe.starButton = buttons == 5 ? row[4].second : nullptr;
        // Start-up has filled the list.
        return askWindow(probe.list, LB_GETCOUNT) > 0;
      },
      timeoutMs);
  if (!shown) return false;
  // Start-up goes on after the window shows (focus, credits, the command text); keys and
  // clicks sent before the program waits for input can go to no window. Ready once it waits.
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, processId);
  if (!process) return false;
  DWORD elapsed = GetTickCount() - start;
  bool idle = WaitForInputIdle(process, elapsed < timeoutMs ? timeoutMs - elapsed : 0) == 0;
  CloseHandle(process);
  return idle;
}

std::string controlText(HWND control) { return windowText1254(control); }

std::string displayText(const MainWindowProbe& probe) {
  std::string text = controlText(probe.display);
  size_t start = text.find_first_not_of("\r\n");
  return start == std::string::npos ? std::string() : text.substr(start);
}

bool displayStartsWith(const MainWindowProbe& probe, const std::string& text) {
  return displayText(probe).compare(0, text.size(), text) == 0;
}

void startOver(const MainWindowProbe& probe, bool english) {
  SendMessageW(english ? probe.en2trButton : probe.tr2enButton, BM_CLICK, 0, 0);
  SendMessageW(probe.searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  SetFocus(nullptr);
  bringToFront(probe);
  SendMessageW(probe.searchBox, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

bool clickDisplayText(const MainWindowProbe& probe, const std::string& text) {
  std::string shown = controlText(probe.display);
  size_t at = shown.find(text);
  if (at == std::string::npos) return false;
  // The control counts a paragraph break as one character where its text gives CR LF.
  int position = int(at) - int(std::count(shown.begin(), shown.begin() + long(at), '\n'));
  // Wine's rich edit gives the point of a character as an edit control does when asked with its
  // position alone (client coordinates of its top left): the text's second letter, inside it.
  LRESULT point = SendMessageW(probe.display, EM_POSFROMCHAR, WPARAM(position + 1), 0);
  clickAt(clientToScreen(probe.display, short(LOWORD(point)) + 2, short(HIWORD(point)) + 6));
  return true;
}

namespace {

// The items of a list box or of a combo box's drop-down, by their count and text messages.
std::vector<std::string> itemsOf(HWND control, UINT countMessage, UINT textMessage) {
  std::vector<std::string> items;
  LRESULT count = askWindow(control, countMessage);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t wide[1024];
    LRESULT length = askWindow(control, textMessage, i, reinterpret_cast<LPARAM>(wide));
    items.push_back(toCp1254(wide, int(length)));
  }
  return items;
}

}  // namespace

std::vector<std::string> listItems(HWND list) { return itemsOf(list, LB_GETCOUNT, LB_GETTEXT); }

std::vector<std::string> comboItems(HWND combo) {
  return itemsOf(combo, CB_GETCOUNT, CB_GETLBTEXT);
}

int listSelection(HWND list) { return int(askWindow(list, LB_GETCURSEL)); }

std::string selectedRow(HWND list) {
  std::vector<std::string> rows = listItems(list);
  int selected = listSelection(list);
  return selected >= 0 && selected < int(rows.size()) ? rows[selected] : "";
}

int listTopIndex(HWND list) { return int(askWindow(list, LB_GETTOPINDEX)); }

bool isChecked(HWND button) { return askWindow(button, BM_GETCHECK) == BST_CHECKED; }

bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start >= timeoutMs) return false;
    pumpMessages();
    Sleep(1);
  }
}

void typeText(const std::string& cp1254Text) { typeText(toWide(cp1254Text)); }

void typeText(const std::wstring& wide) {
  for (size_t i = 0; i < wide.size(); ++i) {
    std::vector<INPUT> inputs(2);
    for (int k = 0; k < 2; ++k) {
      inputs[k].type = INPUT_KEYBOARD;
      inputs[k].ki.wScan = wide[i];
      inputs[k].ki.dwFlags = KEYEVENTF_UNICODE | (k ? KEYEVENTF_KEYUP : 0);
    }
    sendInputs(inputs);
  }
}

void pressKey(WORD virtualKey, bool control) { pressKeyWith(control ? VK_CONTROL : 0, virtualKey); }

void pressKeyWith(WORD modifier, WORD virtualKey) {
  std::vector<INPUT> inputs;
  auto key = [&](WORD vk, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  };
  if (modifier) key(modifier, false);
  key(virtualKey, false);
  key(virtualKey, true);
  if (modifier) key(modifier, true);
  sendInputs(inputs);
}

namespace {

// The X server's pointer is put where the input goes first: a window that appears or moves under
// a pointer left elsewhere gets X events from there, which Wine turns into moves of the cursor
// that land between the test's own inputs. Each button input carries its point as well, so a
// press or a release lands where it is meant to whatever moved the cursor just before.
void sendMouse(POINT screen, DWORD button) {
  SetCursorPos(screen.x, screen.y);
  std::vector<INPUT> inputs = {mouseInput(screen, MOUSEEVENTF_MOVE)};
  if (button) inputs.push_back(mouseInput(screen, MOUSEEVENTF_MOVE | button));
  sendInputs(inputs);
}

}  // namespace

void moveMouseTo(POINT screen) { sendMouse(screen, 0); }

namespace {

void mouseButton(POINT screen, DWORD button) { sendMouse(screen, button); }

}  // namespace

void mouseDown(POINT screen) { mouseButton(screen, MOUSEEVENTF_LEFTDOWN); }

void mouseUp(POINT screen) { mouseButton(screen, MOUSEEVENTF_LEFTUP); }

namespace {

GUITHREADINFO guiThreadOf(HWND window) {
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof thread;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) {
    thread.hwndCapture = thread.hwndFocus = nullptr;
  }
  return thread;
}

}  // namespace

HWND mouseCaptureOf(HWND window) { return guiThreadOf(window).hwndCapture; }

HWND keyboardFocusOf(HWND window) { return guiThreadOf(window).hwndFocus; }

bool focusInSearchBox(const MainWindowProbe& probe) {
  HWND focus = keyboardFocusOf(probe.main);
  return focus && (focus == probe.searchBox || GetParent(focus) == probe.searchBox);
}

testing::AssertionResult dragMouse(POINT from, const std::vector<POINT>& path,
                                   const std::function<bool(size_t step)>& arrived,
                                   DWORD timeoutMs) {
  HWND target = WindowFromPoint(from);
  // Each step waits for the one before: a move taken before the press, or a release before the
  // last move, would make another drag than the one asked for. A press that Wine drops now and
  // then (as it may drop a click just after another window closed) is given again, as a user
  // presses again when nothing happens; each try says where the press went.
  std::string tries;
  bool followed = false;
  for (int press = 0; press < 3 && !followed; ++press) {
    if (press > 0) mouseUp(from);
    mouseDown(from);
    followed = waitUntil([&] { return target && mouseCaptureOf(target) != nullptr; }, timeoutMs / 3);
    if (!followed) tries += "press " + std::to_string(press + 1) + " not taken:\n" + describeDesktop();
  }
  std::string failedStep = followed ? "" : "the press at (" + std::to_string(from.x) + "," +
                                               std::to_string(from.y) + ") was not taken";
  POINT last = from;
  for (size_t step = 0; followed && step < path.size(); ++step) {
    last = path[step];
    moveMouseTo(last);
    followed = waitUntil([&] { return arrived(step); }, timeoutMs);
    if (!followed) {
      failedStep = "move " + std::to_string(step + 1) + " of " + std::to_string(path.size()) +
                   " to (" + std::to_string(last.x) + "," + std::to_string(last.y) +
                   ") was not followed:\n" + describeDesktop();
    }
  }
  mouseUp(last);
  bool released = waitUntil([&] { return !target || mouseCaptureOf(target) == nullptr; }, timeoutMs);
  if (followed && released) return testing::AssertionSuccess();
  if (failedStep.empty()) failedStep = "the release did not free the mouse:\n" + describeDesktop();
  return testing::AssertionFailure() << "drag from (" << from.x << "," << from.y << ") on "
                                     << describeWindow(target) << ": " << failedStep << "\n"
                                     << tries;
}

void clickAt(POINT screen, bool doubleClick) {
  // Two clicks within the double-click time may be taken as one double click, or lose a press
  // under Wine: a user's separate clicks are further apart, and so are these.
  static DWORD lastClick = GetTickCount() - GetDoubleClickTime();
  while (GetTickCount() - lastClick <= GetDoubleClickTime()) {
    pumpMessages();
    Sleep(10);
  }
  for (int click = 0; click < (doubleClick ? 2 : 1); ++click) {
    mouseDown(screen);
    mouseUp(screen);
  }
  lastClick = GetTickCount();
}

POINT centreOf(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT clientToScreen(HWND window, int x, int y) {
  POINT point = {x, y};
  ClientToScreen(window, &point);
  return point;
}

bool setClipboardText(const std::string& cp1254Text) { return setClipboardText(toWide(cp1254Text)); }

bool openClipboardWhenFree() {
  return waitUntil([] { return OpenClipboard(nullptr) != FALSE; }, 2000);
}

bool setClipboardText(const std::wstring& text) {
  if (!openClipboardWhenFree()) return false;
  EmptyClipboard();
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  void* data = GlobalLock(memory);
  std::memcpy(data, text.c_str(), bytes);
  GlobalUnlock(memory);
  bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  return placed;
}

void bringToFront(const MainWindowProbe& probe) {
  SetForegroundWindow(probe.main);
  waitUntil([&] { return GetForegroundWindow() == probe.main; }, 10000);
}

namespace {

const char SETTINGS_KEY[] = "SOFTWARE\\Zelvani\\Lugatix";

}  // namespace

void writeUserValue(const char* keyName, const char* name, DWORD value) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, keyName, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return;
  }
  if (value == NO_STORED_VALUE) {
    RegDeleteValueA(key, name);
  } else {
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  }
  RegCloseKey(key);
}

DWORD readUserValue(const char* keyName, const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, keyName, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return NO_STORED_VALUE;
  }
  DWORD value = 0, size = sizeof value;
  bool read = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                               &size) == ERROR_SUCCESS;
  RegCloseKey(key);
  return read ? value : NO_STORED_VALUE;
}

void writeProgramSetting(const char* name, DWORD value) { writeUserValue(SETTINGS_KEY, name, value); }

bool readProgramSetting(const char* name, DWORD& value) {
  DWORD stored = readUserValue(SETTINGS_KEY, name);
  if (stored == NO_STORED_VALUE) return false;
  value = stored;
  return true;
}

void deleteProgramSettings() { RegDeleteKeyA(HKEY_CURRENT_USER, SETTINGS_KEY); }

void removeUserWords() {
  wchar_t appData[MAX_PATH];
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData))) return;
  std::wstring folder = std::wstring(appData) + L"\\Zelvani 2006";
  for (const wchar_t* name : {L"\\words.db", L"\\words.db-wal", L"\\words.db-shm"}) {
    DeleteFileW((folder + name).c_str());
  }
}

void writePlainRunSettings() {
  deleteProgramSettings();
  writeProgramSetting("UseSystemTray", 0);
  writeProgramSetting("PerformIEIntegration", 0);
  removeUserWords();
}


namespace {

std::string utf8(const std::string& cp1254Text) {
  std::wstring wide = toWide(cp1254Text);
  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(bytes, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), &text[0], bytes, nullptr, nullptr);
  return text;
}

}  // namespace

int runMachineCommand(const std::string& command, DWORD timeoutMs) {
  static int serial = 0;
  std::string base = exeFolder() + "\\testdata\\machine-command-" +
                     std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial);
  std::string script = base + ".sh", status = base + ".status";
  std::string statusPath = unixPath(status);
  DeleteFileA(status.c_str());
  // The status file appears whole: written beside it, then renamed.
  if (!writeFile(script, utf8(command) + "\necho $? > '" + statusPath + ".part' && mv '" + statusPath +
                             ".part' '" + statusPath + "'\n")) {
    return -1;
  }
  if (!startMachineProgram("/bin/sh \"" + unixPath(script) + "\"")) return -1;
  std::string code;
  bool ended = waitUntil([&] { return readFile(status, code) && !code.empty(); }, timeoutMs);
  DeleteFileA(script.c_str());
  DeleteFileA(status.c_str());
  return ended ? std::atoi(code.c_str()) : -1;
}

std::vector<DWORD> pixelsOf(HDC source, int x, int y, int width, int height) {
  std::vector<DWORD> pixels;
  if (width <= 0 || height <= 0) return pixels;
  HDC memory = CreateCompatibleDC(source);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ original = SelectObject(memory, bitmap);
  if (bits && BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY)) {
    const DWORD* p = static_cast<const DWORD*>(bits);
    for (int i = 0; i < width * height; ++i) pixels.push_back(p[i] & 0xFFFFFF);
  }
  SelectObject(memory, original);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return pixels;
}
