// The setup program and the portable zip, as a user meets them, in a fresh Wine prefix
// (tests/win/setup/run-setup-tests.sh makes it and unpacks the zip):
//   LUGATIX_SETUP_EXE        the setup program (scripts/package.sh)
//   LUGATIX_PORTABLE_FOLDER  the portable zip unpacked into a folder with Turkish letters
// The tests run in order: install, run, upgrade over the running program, uninstall.
// Kelimelerim (the user's word store in %APPDATA%\Zelvani 2006) are arbitrary bytes here: the
// setup and the uninstaller only keep or remove them, never read them.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <random>
#include <string>
#include <vector>

#include "childProcess.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

const wchar_t UNINSTALL_KEY[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zelvani 2006";
const wchar_t MENU_EXT_KEY[] = L"Software\\Microsoft\\Internet Explorer\\MenuExt";

std::wstring environment(const wchar_t* name) {
  wchar_t value[2048] = L"";
  GetEnvironmentVariableW(name, value, 2048);
  return value;
}

std::wstring knownFolder(int id) {
  wchar_t path[MAX_PATH] = L"";
  SHGetFolderPathW(nullptr, id, nullptr, 0, path);
  return path;
}

std::wstring installFolder() { return knownFolder(CSIDL_LOCAL_APPDATA) + L"\\Programs\\Zelvani 2006"; }
std::wstring startMenuShortcut() { return knownFolder(CSIDL_PROGRAMS) + L"\\Zelvani 2006.lnk"; }
std::wstring desktopShortcut() { return knownFolder(CSIDL_DESKTOPDIRECTORY) + L"\\Zelvani 2006.lnk"; }

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// An old time stamp a file of the setup never has: 1 January 2001.
FILETIME oldTime() {
  SYSTEMTIME day = {2001, 1, 1, 1, 0, 0, 0, 0};
  FILETIME time = {};
  SystemTimeToFileTime(&day, &time);
  return time;
}

void makeOld(const std::wstring& path) {
  FILETIME old = oldTime();
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(INVALID_HANDLE_VALUE, file);
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &old));
  CloseHandle(file);
}

FILETIME writeTime(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

std::wstring readString(HKEY root, const std::wstring& key, const wchar_t* name) {
  wchar_t value[1024] = L"";
  DWORD size = sizeof value;
  if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS) {
    return L"<none>";
  }
  return value;
}

bool keyExists(const std::wstring& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

void writeString(const std::wstring& key, const std::wstring& value) {
  HKEY created = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr);
  RegSetValueExW(created, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 DWORD((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(created);
}

// The target of a shell shortcut, as the Start menu starts it.
std::wstring shortcutTarget(const std::wstring& link) {
  std::wstring target;
  CoInitialize(nullptr);
  IShellLinkW* shell = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&shell)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      wchar_t path[MAX_PATH] = L"";
      if (SUCCEEDED(file->Load(link.c_str(), STGM_READ)) &&
          SUCCEEDED(shell->GetPath(path, MAX_PATH, nullptr, 0))) {
        target = path;
      }
      file->Release();
    }
    shell->Release();
  }
  CoUninitialize();
  return target;
}

// Runs the setup program (or another) with its arguments and gives its exit code.
DWORD runToEnd(const std::wstring& program, const std::wstring& arguments, DWORD timeoutMs = 120000) {
  Child child;
  if (!startChild(L"\"" + program + L"\" " + arguments, L"", child)) return DWORD(-1);
  return waitForChildEnd(child, timeoutMs);
}

// Starts the program from folder and waits for its window and its dictionaries.
bool startProgram(const std::wstring& exe, const std::wstring& folder, Child& child, MainWindowProbe& probe) {
  writePlainRunSettings();
  return startChild(L"\"" + exe + L"\"", folder, child) && waitForMainWindow(child.id, 30000, probe);
}

// Looks "resistor" up by real keys: the glossary's translation shows.
bool looksUp(const MainWindowProbe& probe) {
  bringToFront(probe);
  typeText("resistor");
  return waitUntil([&] { return displayText(probe).find("(elek.) diren\xE7") != std::string::npos; }, 10000);
}

std::string narrow(const std::wstring& wide) { return toCp1254(wide.c_str(), int(wide.size())); }

std::wstring wordsFolder() { return knownFolder(CSIDL_APPDATA) + L"\\Zelvani 2006"; }

// Bytes of no format, from a fixed seed: a store the uninstaller would have to read to tell apart.
std::string storeBytes(unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(20000, '\0');
  for (char& byte : bytes) byte = char(generator() & 0xFF);
  return bytes;
}

// The files of Kelimelerim by name, each with bytes of its own.
struct WordFile {
  const wchar_t* name;
  unsigned seed;
};

const WordFile STORE_AND_SET_ASIDE[] = {{L"words.db", 1}, {L"words-2026-01-01.db", 2}};
const WordFile EVERY_WORD_FILE[] = {{L"words.db", 1},            {L"words.db-wal", 3},
                                    {L"words.db-shm", 4},        {L"words-2026-01-01.db", 2},
                                    {L"words-2026-01-01-2.db", 5}};

template <size_t N>
void writeWordFiles(const WordFile (&files)[N]) {
  CreateDirectoryW(wordsFolder().c_str(), nullptr);
  for (const WordFile& file : files) {
    ASSERT_TRUE(writeFileW(wordsFolder() + L"\\" + file.name, storeBytes(file.seed))) << narrow(file.name);
  }
}

template <size_t N>
void expectWordFilesUnchanged(const WordFile (&files)[N]) {
  for (const WordFile& file : files) {
    std::string bytes;
    if (!readFileW(wordsFolder() + L"\\" + file.name, bytes)) {
      ADD_FAILURE() << narrow(file.name) << " is gone";
      continue;
    }
    EXPECT_TRUE(bytes == storeBytes(file.seed)) << narrow(file.name) << " changed";
  }
}

// Runs the uninstaller and waits for the copy of itself it goes on from in the temporary folder:
// its Apps & features entry goes last.
void uninstall(const std::wstring& folder, const std::wstring& arguments) {
  ASSERT_EQ(0u, runToEnd(folder + L"\\uninstall.exe", arguments));
  EXPECT_TRUE(waitUntil([&] { return !keyExists(UNINSTALL_KEY); }, 60000)) << "the uninstaller did not end";
}

struct DialogSearch {
  DWORD processId;
  bool question;  // a message box with "Evet" and "Hayır", or the wizard's window
  HWND found;
};

BOOL CALLBACK matchDialog(HWND window, LPARAM lParam) {
  DialogSearch& search = *reinterpret_cast<DialogSearch*>(lParam);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  if (processId != search.processId || !IsWindowVisible(window) || std::string(className) != "#32770") {
    return TRUE;
  }
  if ((GetDlgItem(window, IDYES) != nullptr) != search.question) return TRUE;
  search.found = window;
  return FALSE;
}

BOOL CALLBACK addControlText(HWND control, LPARAM text) {
  *reinterpret_cast<std::string*>(text) += windowText1254(control) + "\n";
  return TRUE;
}

HWND waitForDialog(DWORD processId, bool question) {
  DialogSearch search = {processId, question, nullptr};
  waitUntil([&] {
    EnumWindows(matchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  }, 30000);
  return search.found;
}

// Uninstalls as a user does, through the wizard, and answers the question about Kelimelerim with
// button (0: its default button). Run in place ("_?="), so that the process is this test's child;
// gives the question's default button.
int uninstallAnswering(int button) {
  std::wstring folder = installFolder();
  Child child;
  if (!startChild(L"\"" + folder + L"\\uninstall.exe\" _?=" + folder, L"", child)) return 0;
  HWND wizard = waitForDialog(child.id, false);
  EXPECT_NE(nullptr, wizard) << "no uninstaller window";
  askWindow(wizard, WM_COMMAND, IDOK);  // "Kaldır" on the confirmation page
  HWND question = waitForDialog(child.id, true);
  EXPECT_NE(nullptr, question) << "the uninstaller did not ask";
  std::string text;
  EnumChildWindows(question, addControlText, reinterpret_cast<LPARAM>(&text));
  EXPECT_NE(std::string::npos, text.find("Kelimelerim")) << text;
  // The button Enter presses: the box shows it as the default push button.
  int defaultButton = 0;
  for (int id : {IDYES, IDNO}) {
    if ((GetWindowLongW(GetDlgItem(question, id), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON) defaultButton = id;
  }
  askWindow(question, WM_COMMAND, button ? button : defaultButton);
  HWND close = GetDlgItem(wizard, IDOK);
  EXPECT_TRUE(waitUntil([&] { return !keyExists(UNINSTALL_KEY) && IsWindowEnabled(close); }, 60000))
      << "the uninstaller did not end";
  askWindow(wizard, WM_COMMAND, IDOK);  // "Kapat"
  EXPECT_EQ(0u, waitForChildEnd(child, 30000));
  return defaultButton;
}

}  // namespace

TEST(Setup, ASilentInstallPutsEveryFileShortcutAndTheAppsEntryInPlace) {
  std::wstring setup = environment(L"LUGATIX_SETUP_EXE");
  ASSERT_FALSE(setup.empty()) << "LUGATIX_SETUP_EXE is not set";
  ASSERT_EQ(0u, runToEnd(setup, L"/S /DESKTOP"));
  std::wstring folder = installFolder();
  for (const wchar_t* file :
       {L"lugatix.exe", L"dict.db", L"LISANSLAR.txt", L"uninstall.exe", L"banner\\banner.dat",
        L"hunspell\\tr_TR.dic", L"hunspell\\en_US.aff", L"glossary-licenses\\README.txt",
        L"licenses\\freedict-eng-tur-copyright.txt", L"resim"}) {
    EXPECT_TRUE(exists(folder + L"\\" + file)) << narrow(file);
  }
  // The zip's switch to Kelimelerim beside the program: an installed program keeps them in APPDATA.
  EXPECT_FALSE(exists(folder + L"\\portable")) << "the setup installed the file portable";
  EXPECT_EQ(narrow(folder + L"\\lugatix.exe"), narrow(shortcutTarget(startMenuShortcut())));
  EXPECT_TRUE(exists(desktopShortcut()));
  EXPECT_EQ("Zelvani 2006", narrow(readString(HKEY_CURRENT_USER, UNINSTALL_KEY, L"DisplayName")));
  EXPECT_EQ("2.0.5.148", narrow(readString(HKEY_CURRENT_USER, UNINSTALL_KEY, L"DisplayVersion")));
  EXPECT_EQ("Tarvos Yay\xFDnc\xFDl\xFDk", narrow(readString(HKEY_CURRENT_USER, UNINSTALL_KEY, L"Publisher")));
  EXPECT_EQ(narrow(folder), narrow(readString(HKEY_CURRENT_USER, UNINSTALL_KEY, L"InstallLocation")));
  EXPECT_EQ(narrow(L"\"" + folder + L"\\uninstall.exe\" /S"),
            narrow(readString(HKEY_CURRENT_USER, UNINSTALL_KEY, L"QuietUninstallString")));
  DWORD size = 0, bytes = sizeof size;
  EXPECT_EQ(ERROR_SUCCESS, RegGetValueW(HKEY_CURRENT_USER, UNINSTALL_KEY, L"EstimatedSize",
                                        RRF_RT_REG_DWORD, nullptr, &size, &bytes));
  EXPECT_GT(size, 10000u);  // kilobytes: the dictionary alone is larger
}

TEST(Setup, TheInstalledProgramStartsFromItsShortcutWritesItsLogThereAndLooksUp) {
  std::wstring target = shortcutTarget(startMenuShortcut());
  ASSERT_FALSE(target.empty());
  Child child;
  MainWindowProbe probe;
  ASSERT_TRUE(startProgram(target, installFolder(), child, probe));
  EXPECT_TRUE(looksUp(probe)) << displayText(probe);
  EXPECT_TRUE(exists(installFolder() + L"\\lugatix.log"));
  PostMessageW(probe.main, WM_COMMAND, 40004, 0);
  EXPECT_EQ(0u, waitForChildEnd(child, 20000));
}

TEST(Setup, AnUpgradeClosesTheRunningProgramReplacesItsFilesAndKeepsSettingsAndBanners) {
  std::wstring folder = installFolder();
  // The banner set as the daily update left it, and a setting of the user's.
  std::wstring banners = folder + L"\\banner\\banner.dat";
  HANDLE file = CreateFileW(banners.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file);
  const char marker[] = "# guncellemeyle gelen set\r\n";
  DWORD written = 0;
  WriteFile(file, marker, DWORD(sizeof marker - 1), &written, nullptr);
  CloseHandle(file);
  // An old program file, to see it replaced.
  makeOld(folder + L"\\lugatix.exe");
  FILETIME old = oldTime();

  Child child;
  MainWindowProbe probe;
  ASSERT_TRUE(startProgram(folder + L"\\lugatix.exe", folder, child, probe));
  writeProgramSetting("ClipboardLookup", 0);
  ASSERT_EQ(0u, runToEnd(environment(L"LUGATIX_SETUP_EXE"), L"/S"));
  EXPECT_EQ(0u, waitForChildEnd(child, 10000)) << "the running program was not closed";
  FILETIME now = writeTime(folder + L"\\lugatix.exe");
  EXPECT_NE(0, CompareFileTime(&old, &now)) << "lugatix.exe was not replaced";
  std::string kept;
  HANDLE read = CreateFileW(banners.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  char buffer[65536];
  DWORD got = 0;
  ReadFile(read, buffer, sizeof buffer, &got, nullptr);
  CloseHandle(read);
  EXPECT_NE(std::string::npos, std::string(buffer, got).find("# guncellemeyle gelen set"));
  DWORD value = 1;
  EXPECT_TRUE(readProgramSetting("ClipboardLookup", value));
  EXPECT_EQ(0u, value);
}

TEST(Setup, AnUpgradeLeavesKelimelerimInAppDataByteForByte) {
  writeWordFiles(STORE_AND_SET_ASIDE);
  ASSERT_EQ(0u, runToEnd(environment(L"LUGATIX_SETUP_EXE"), L"/S"));
  expectWordFilesUnchanged(STORE_AND_SET_ASIDE);
}

TEST(Setup, ASilentUninstallLeavesNothingOfTheProgramButKelimelerimAndOtherProgramsKeys) {
  std::wstring folder = installFolder();
  writeWordFiles(STORE_AND_SET_ASIDE);
  writeString(std::wstring(MENU_EXT_KEY) + L"\\Zelvani: deneme", L"res://" + folder + L"\\lugatix.exe/en2tr.htm");
  writeString(std::wstring(MENU_EXT_KEY) + L"\\Another Program", L"res://C:\\other\\other.exe/page.htm");
  uninstall(folder, L"/S");
  EXPECT_FALSE(exists(folder)) << "the install folder stays";
  expectWordFilesUnchanged(STORE_AND_SET_ASIDE);
  EXPECT_FALSE(exists(startMenuShortcut()));
  EXPECT_FALSE(exists(desktopShortcut()));
  EXPECT_FALSE(keyExists(L"SOFTWARE\\Zelvani\\Lugatix"));
  EXPECT_FALSE(keyExists(std::wstring(MENU_EXT_KEY) + L"\\Zelvani: deneme"));
  EXPECT_TRUE(keyExists(std::wstring(MENU_EXT_KEY) + L"\\Another Program"));
}

// A window of the program's class that does not close when asked: a program that hangs.
LRESULT CALLBACK hangingProgram(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND || message == WM_CLOSE) return 0;
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(Setup, AFolderOfOnesOwnAndAProgramThatWillNotCloseStopTheSetupBeforeItReplacesAnything) {
  std::wstring setup = environment(L"LUGATIX_SETUP_EXE");
  std::wstring folder = L"C:\\S\x00f6zl\x00fckler\\Zelvani";  // "Sözlükler": any letters
  ASSERT_EQ(0u, runToEnd(setup, L"/S /D=" + folder));
  EXPECT_TRUE(exists(folder + L"\\lugatix.exe"));
  EXPECT_EQ(narrow(folder), narrow(readString(HKEY_CURRENT_USER, UNINSTALL_KEY, L"InstallLocation")));

  makeOld(folder + L"\\lugatix.exe");
  FILETIME old = oldTime();
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = hangingProgram;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"Lugatix";
  ASSERT_TRUE(RegisterClassW(&windowClass));
  HWND hanging = CreateWindowExW(0, L"Lugatix", L"Zelvani 2006", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(nullptr, hanging);
  EXPECT_EQ(2u, runToEnd(setup, L"/S /D=" + folder)) << "the setup did not stop";
  FILETIME now = writeTime(folder + L"\\lugatix.exe");
  EXPECT_EQ(0, CompareFileTime(&old, &now)) << "lugatix.exe was replaced";
  DestroyWindow(hanging);

  uninstall(folder, L"/S");
  EXPECT_FALSE(exists(folder));
}

TEST(Setup, TheUninstallerAsksAboutKelimelerimAndItsDefaultAnswerKeepsThem) {
  ASSERT_EQ(0u, runToEnd(environment(L"LUGATIX_SETUP_EXE"), L"/S"));
  writeWordFiles(STORE_AND_SET_ASIDE);
  EXPECT_EQ(IDNO, uninstallAnswering(0));
  expectWordFilesUnchanged(STORE_AND_SET_ASIDE);
}

TEST(Setup, AYesToTheUninstallersQuestionRemovesKelimelerim) {
  ASSERT_EQ(0u, runToEnd(environment(L"LUGATIX_SETUP_EXE"), L"/S"));
  writeWordFiles(STORE_AND_SET_ASIDE);
  uninstallAnswering(IDYES);
  EXPECT_FALSE(exists(wordsFolder())) << "Kelimelerim or their folder stay";
}

TEST(Setup, AnUninstallWithRemoveUserDataRemovesKelimelerimAndTheirEmptyFolderOnly) {
  ASSERT_EQ(0u, runToEnd(environment(L"LUGATIX_SETUP_EXE"), L"/S"));
  writeWordFiles(EVERY_WORD_FILE);
  // A file of the same name straight in APPDATA, outside the program's folder.
  std::wstring outside = knownFolder(CSIDL_APPDATA) + L"\\words.db";
  ASSERT_TRUE(writeFileW(outside, storeBytes(6)));
  uninstall(installFolder(), L"/S /REMOVEUSERDATA");
  for (const WordFile& file : EVERY_WORD_FILE) {
    EXPECT_FALSE(exists(wordsFolder() + L"\\" + file.name)) << narrow(file.name) << " stays";
  }
  EXPECT_FALSE(exists(wordsFolder())) << "the empty folder stays";
  std::string bytes;
  EXPECT_TRUE(readFileW(outside, bytes) && bytes == storeBytes(6)) << "the file outside was touched";
  DeleteFileW(outside.c_str());
}

TEST(Setup, AnUninstallWithRemoveUserDataKeepsTheUsersOwnFilesAndSoTheirFolder) {
  ASSERT_EQ(0u, runToEnd(environment(L"LUGATIX_SETUP_EXE"), L"/S"));
  writeWordFiles(STORE_AND_SET_ASIDE);
  // A copy the user made, and notes: neither is a store the program set aside.
  const WordFile own[] = {{L"words-yedek.db", 7}, {L"notlar.txt", 8}};
  writeWordFiles(own);
  uninstall(installFolder(), L"/S /REMOVEUSERDATA");
  for (const WordFile& file : STORE_AND_SET_ASIDE) {
    EXPECT_FALSE(exists(wordsFolder() + L"\\" + file.name)) << narrow(file.name) << " stays";
  }
  expectWordFilesUnchanged(own);
}

TEST(Setup, ThePortableZipHoldsTheFilePortableBesideTheProgram) {
  std::wstring folder = environment(L"LUGATIX_PORTABLE_FOLDER");
  ASSERT_TRUE(exists(folder + L"\\lugatix.exe")) << narrow(folder);
  DWORD attributes = GetFileAttributesW((folder + L"\\portable").c_str());
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, attributes) << "no file portable beside lugatix.exe";
  EXPECT_FALSE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(Setup, ThePortableZipRunsFromAFolderWithTurkishLetters) {
  std::wstring folder = environment(L"LUGATIX_PORTABLE_FOLDER");
  ASSERT_TRUE(exists(folder + L"\\lugatix.exe")) << narrow(folder);
  Child child;
  MainWindowProbe probe;
  ASSERT_TRUE(startProgram(folder + L"\\lugatix.exe", folder, child, probe));
  EXPECT_TRUE(looksUp(probe)) << displayText(probe);
  EXPECT_TRUE(exists(folder + L"\\lugatix.log"));
  PostMessageW(probe.main, WM_COMMAND, 40004, 0);
  EXPECT_EQ(0u, waitForChildEnd(child, 20000));
}
