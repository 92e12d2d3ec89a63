#include "childProcess.h"

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

namespace {

struct StartedChild {
  HANDLE process;
  DWORD id;
  std::wstring commandLine;
  ChildScope scope;
};

std::vector<StartedChild>& startedChildren() {
  static std::vector<StartedChild> children;
  return children;
}

// A process started while a test body runs belongs to that test; one started by a suite's set-up
// lives until the suite ends; anything else until the program ends.
ChildScope currentScope() {
  const testing::UnitTest* unit = testing::UnitTest::GetInstance();
  if (unit->current_test_info()) return ChildScope::Test;
  if (unit->current_test_suite()) return ChildScope::Suite;
  return ChildScope::Program;
}

void remember(const PROCESS_INFORMATION& info, const std::wstring& commandLine) {
  HANDLE own = nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), info.hProcess, GetCurrentProcess(), &own, 0, FALSE,
                       DUPLICATE_SAME_ACCESS)) {
    return;
  }
  startedChildren().push_back({own, info.dwProcessId, commandLine, currentScope()});
}

struct LongestStatic {
  std::string text;
};

BOOL CALLBACK findLongestStatic(HWND window, LPARAM param) {
  LongestStatic* longest = reinterpret_cast<LongestStatic*>(param);
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  if (lstrcmpiA(className, "Static") == 0) {
    std::string text = windowText1254(window);
    if (text.size() > longest->text.size()) longest->text = text;
  }
  return TRUE;
}

}  // namespace

std::string toCp1254(const wchar_t* wide, int length) {
  if (length <= 0) return std::string();
  int bytes = WideCharToMultiByte(1254, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string text(bytes, '\0');
  WideCharToMultiByte(1254, 0, wide, length, &text[0], bytes, nullptr, nullptr);
  return text;
}

LRESULT askWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result)) return 0;
  return LRESULT(result);
}

std::string windowText1254(HWND window) {
  // WM_GETTEXT reaches another process's control; GetWindowText would give only captions.
  static wchar_t wide[65536];
  LRESULT length = askWindow(window, WM_GETTEXT, sizeof wide / sizeof wide[0],
                             reinterpret_cast<LPARAM>(wide));
  return toCp1254(wide, int(length));
}

std::wstring toWide(const std::string& cp1254Text) {
  if (cp1254Text.empty()) return std::wstring();
  std::wstring wide(cp1254Text.size(), L'\0');
  int length = MultiByteToWideChar(1254, 0, cp1254Text.data(), int(cp1254Text.size()), &wide[0],
                                   int(wide.size()));
  wide.resize(length > 0 ? length : 0);
  return wide;
}

bool startChild(const std::string& commandLine, const std::string& folder, Child& child) {
  return startChild(toWide(commandLine), toWide(folder), child);
}

bool startChild(const std::wstring& commandLine, const std::wstring& folder, Child& child) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
  line.push_back(L'\0');
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    return false;
  }
  CloseHandle(info.hThread);
  remember(info, commandLine);
  child.process = info.hProcess;
  child.id = info.dwProcessId;
  return true;
}

bool startMachineProgram(const std::string& commandLine) {
  // Wine 8 reports such a start as a success but hands back process and thread handles that are
  // whatever its stack held; resuming and closing them closes some other handle of the caller. In a test process that was once the registry key through which Windows reads
  // the displays, and from then on the screen had no size. start.exe takes that in a process of
  // its own, which ends as soon as the program has started.
  Child starter;
  if (!startChild("start.exe /unix " + commandLine, "", starter)) return false;
  return waitForChildEnd(starter, 20000) == 0;
}

bool waitForMessageBox(const Child& child, DWORD timeoutMs, SeenBox& box) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < timeoutMs) {
    HWND found = findProcessWindow(child.id, "#32770");
    if (found) {
      // Read once the box has its text: a box is shown before a slow machine has filled it.
      LongestStatic longest;
      EnumChildWindows(found, findLongestStatic, reinterpret_cast<LPARAM>(&longest));
      if (!longest.text.empty()) {
        box.window = found;
        box.caption = windowText1254(found);
        box.text = longest.text;
        return true;
      }
    }
    if (WaitForSingleObject(child.process, 0) == WAIT_OBJECT_0) return false;
    pumpMessages();
    Sleep(50);
  }
  return false;
}

void pressOk(const SeenBox& box) {
  PostMessageA(box.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

DWORD waitForChildEnd(Child& child, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= timeoutMs) break;
    DWORD result = MsgWaitForMultipleObjects(1, &child.process, FALSE, timeoutMs - elapsed,
                                             QS_ALLINPUT);
    if (result == WAIT_OBJECT_0) {
      DWORD code = STILL_ACTIVE;
      GetExitCodeProcess(child.process, &code);
      CloseHandle(child.process);
      child.process = nullptr;
      return code;
    }
    pumpMessages();
  }
  TerminateProcess(child.process, 1);
  WaitForSingleObject(child.process, 5000);
  CloseHandle(child.process);
  child.process = nullptr;
  return STILL_ACTIVE;
}

namespace {

struct WindowSearch {
  DWORD processId;
  const char* className;
  std::string caption;
  HWND owner;  // any when null
  HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM param) {
  WindowSearch* search = reinterpret_cast<WindowSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  if (owner == search->processId && IsWindowVisible(window) &&
      lstrcmpiA(className, search->className) == 0 &&
      (!search->owner || GetWindow(window, GW_OWNER) == search->owner) &&
      (search->caption.empty() || windowText1254(window) == search->caption)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND findProcessWindow(DWORD processId, const char* className, const std::string& caption) {
  return findOwnedWindow(processId, nullptr, className, caption);
}

HWND findOwnedWindow(DWORD processId, HWND owner, const char* className,
                     const std::string& caption) {
  WindowSearch search = {processId, className, caption, owner, nullptr};
  EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void pumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

int endLeftoverChildren(ChildScope scope, std::string& report) {
  int ended = 0;
  std::vector<StartedChild>& children = startedChildren();
  for (size_t i = 0; i < children.size();) {
    StartedChild& started = children[i];
    // A wider scope ends the narrower ones' leftovers too.
    if (int(started.scope) > int(scope)) {
      ++i;
      continue;
    }
    if (WaitForSingleObject(started.process, 0) == WAIT_TIMEOUT) {
      TerminateProcess(started.process, 1);
      WaitForSingleObject(started.process, 5000);
      report += "ended process " + std::to_string(started.id) + " left running: " +
                toCp1254(started.commandLine.c_str(), int(started.commandLine.size())) + "\n";
      ++ended;
    }
    CloseHandle(started.process);
    children.erase(children.begin() + i);
  }
  return ended;
}

bool waitForOtherInstancesToEnd(DWORD timeoutMs) {
  wchar_t ownPath[MAX_PATH] = L"";
  GetModuleFileNameW(nullptr, ownPath, MAX_PATH);
  const wchar_t* ownName = wcsrchr(ownPath, L'\\') ? wcsrchr(ownPath, L'\\') + 1 : ownPath;
  auto othersRunning = [&] {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return true;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
      // Started without a console, an instance gets a console host of its own, which ends after it.
      found = entry.th32ProcessID != GetCurrentProcessId() &&
              (lstrcmpiW(entry.szExeFile, ownName) == 0 || lstrcmpiW(entry.szExeFile, L"conhost.exe") == 0);
    }
    CloseHandle(snapshot);
    return found;
  };
  DWORD start = GetTickCount();
  while (othersRunning()) {
    if (GetTickCount() - start >= timeoutMs) return false;
    pumpMessages();
    Sleep(10);
  }
  return true;
}
