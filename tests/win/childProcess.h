// Starting a program in a child process and watching what it shows: its message boxes
// (fatal errors, warnings) are read and answered from outside, as a user would.
#pragma once

#include <windows.h>

#include <string>

struct Child {
  HANDLE process = nullptr;
  DWORD id = 0;
};

struct SeenBox {
  HWND window = nullptr;
  std::string caption;  // code page 1254
  std::string text;     // code page 1254
};

// Starts commandLine with folder as its current folder (empty: this process's). Both in code
// page 1254, as every text of the tests, or in UTF-16 for letters 1254 lacks; the program gets
// them in UTF-16 whatever this Windows' code page.
bool startChild(const std::string& commandLine, const std::string& folder, Child& child);
bool startChild(const std::wstring& commandLine, const std::wstring& folder, Child& child);

// Starts a program of the machine: its Linux path and arguments, quoted as a command line. Wine
// gives a Windows program neither its process nor its end; it tells how it ends through a file.
bool startMachineProgram(const std::string& commandLine);

// Waits up to timeoutMs for a visible message box of the child, handling this thread's
// messages meanwhile.
bool waitForMessageBox(const Child& child, DWORD timeoutMs, SeenBox& box);

// Answers the box with its OK button.
void pressOk(const SeenBox& box);

// Waits up to timeoutMs for the child to end, handling this thread's messages meanwhile.
// Gives its exit code, or STILL_ACTIVE after ending a child that did not end in time.
DWORD waitForChildEnd(Child& child, DWORD timeoutMs);

// Every process started by startChild is remembered (by a handle of its own) with the scope it was
// started in: a test, or a test suite's set-up. endLeftoverChildren ends those of the scope that are
// still running, so that a test that failed before its clean-up leaves nothing behind for the next
// one (a notepad under the cursor, a program still holding the clipboard). Gives how many it ended,
// and names them in report.
enum class ChildScope { Test, Suite, Program };
int endLeftoverChildren(ChildScope scope, std::string& report);

// Waits up to timeoutMs until no other process runs this test program's executable, nor a console
// host: the ones the shell started on a test's behalf (as the web browser that records the link
// it is given) and their consoles.
// A program that opened them waits for them inside the shell, and takes the input meanwhile
// sent to it only afterwards.
bool waitForOtherInstancesToEnd(DWORD timeoutMs);

// A message to another process's window that gives up after a few seconds, so that a hung
// program fails the test that asks it instead of hanging it; 0 when the window did not answer.
LRESULT askWindow(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// A text of another process's window in code page 1254 (read as UTF-16 across processes).
std::string windowText1254(HWND window);

// A visible top-level window of the process with this class and, when given, this caption
// (code page 1254).
HWND findProcessWindow(DWORD processId, const char* className, const std::string& caption = "");
// The same, owned by owner: a message box or a file dialog of one dialog among several.
HWND findOwnedWindow(DWORD processId, HWND owner, const char* className,
                     const std::string& caption = "");

// Handles the messages waiting for this thread (the test's own windows, DDE, the clipboard).
void pumpMessages();

// UTF-16 text in code page 1254, and back.
std::string toCp1254(const wchar_t* wide, int length);
std::wstring toWide(const std::string& cp1254Text);
