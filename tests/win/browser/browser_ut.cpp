// Adding and removing the browser's context-menu entries. Each case sets the registry of the
// Wine prefix up from here, lets a child copy of this program (installed under a folder with
// blanks and Turkish letters) make the call, answers its boxes and reads what it left: keys,
// values and its log.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "browserChild.h"
#include "childProcess.h"
#include "childScenario.h"
#include "errors.h"
#include "resource.h"

namespace {

const wchar_t MENU_EXT_PATH[] = L"SOFTWARE\\Microsoft\\Internet Explorer\\MenuExt";

std::string loadedString(int id) {
  char text[1000];
  loadResString(id, text, sizeof text);
  return text;
}

// The entry's name as the resource holds it, in UTF-16: the program reaches it through code
// page 1254, and must land on the same key.
std::wstring entryName(int id) {
  wchar_t name[1000];
  int length = LoadStringW(GetModuleHandleA(nullptr), id, name, 1000);
  return std::wstring(name, length);
}

std::wstring entryPath(int id) { return std::wstring(MENU_EXT_PATH) + L"\\" + entryName(id); }

// --- Registry of the current user, in UTF-16 so that names and data are read as stored.

bool keyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}

std::vector<std::wstring> subkeyNames(HKEY key) {
  std::vector<std::wstring> names;
  wchar_t name[512];
  for (DWORD index = 0;; ++index) {
    DWORD length = 512;
    if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      break;
    }
    names.emplace_back(name, length);
  }
  return names;
}

void deleteTree(HKEY parent, const std::wstring& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(parent, name.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
  for (const std::wstring& child : subkeyNames(key)) deleteTree(key, child);
  RegCloseKey(key);
  RegDeleteKeyW(parent, name.c_str());
}

void deleteTree(const std::wstring& path) { deleteTree(HKEY_CURRENT_USER, path); }

HKEY createKey(const std::wstring& path) {
  HKEY key = nullptr;
  EXPECT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                           KEY_ALL_ACCESS, nullptr, &key, nullptr));
  return key;
}

struct RegValue {
  std::wstring name;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

// A value as stored; false when the key or the value is not there.
bool readValue(const std::wstring& path, const wchar_t* name, RegValue& value) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return false;
  }
  DWORD size = 0;
  bool found = RegQueryValueExW(key, name, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS;
  if (found) {
    value.data.assign(size, 0);
    found = RegQueryValueExW(key, name, nullptr, &value.type, value.data.data(), &size) ==
            ERROR_SUCCESS;
    value.data.resize(size);
  }
  RegCloseKey(key);
  return found;
}

// A whole key: values and subkeys, to put the prefix back as it was found.
struct KeyCopy {
  std::vector<RegValue> values;
  std::vector<std::pair<std::wstring, KeyCopy>> subkeys;
};

void copyKey(HKEY key, KeyCopy& copy) {
  for (DWORD index = 0;; ++index) {
    wchar_t name[16384];
    DWORD nameLength = 16384;
    BYTE data[65536];
    DWORD size = sizeof data;
    RegValue value;
    if (RegEnumValueW(key, index, name, &nameLength, nullptr, &value.type, data, &size) !=
        ERROR_SUCCESS) {
      break;
    }
    value.name.assign(name, nameLength);
    value.data.assign(data, data + size);
    copy.values.push_back(value);
  }
  for (const std::wstring& name : subkeyNames(key)) {
    HKEY child = nullptr;
    if (RegOpenKeyExW(key, name.c_str(), 0, KEY_READ, &child) != ERROR_SUCCESS) continue;
    copy.subkeys.emplace_back(name, KeyCopy());
    copyKey(child, copy.subkeys.back().second);
    RegCloseKey(child);
  }
}

void writeKey(const std::wstring& path, const KeyCopy& copy) {
  HKEY key = createKey(path);
  if (!key) return;
  for (const RegValue& value : copy.values) {
    RegSetValueExW(key, value.name.c_str(), 0, value.type, value.data.data(),
                   DWORD(value.data.size()));
  }
  RegCloseKey(key);
  for (const auto& subkey : copy.subkeys) writeKey(path + L"\\" + subkey.first, subkey.second);
}

// --- What an entry holds.

// Stands for an entry left by another copy of the program, which an installation replaces.
const char STALE_PAGE[] = "res://C:\\Eski Zelvani\\lugatix.exe/SEARCH_EN2TR.HTM";
const BYTE STALE_CONTEXTS[4] = {0x01, 0x00, 0x00, 0x00};

void writeStaleEntry(int id) {
  HKEY key = createKey(entryPath(id));
  if (!key) return;
  std::wstring page = toWide(STALE_PAGE);
  RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(page.c_str()),
                 DWORD((page.size() + 1) * sizeof(wchar_t)));
  RegSetValueExW(key, L"Contexts", 0, REG_BINARY, STALE_CONTEXTS, sizeof STALE_CONTEXTS);
  RegCloseKey(key);
}

std::wstring storedText(const RegValue& value) {
  return std::wstring(reinterpret_cast<const wchar_t*>(value.data.data()),
                      value.data.size() / sizeof(wchar_t));
}

// The entry's page value is pageText with its terminating zero, and Contexts is stated.
void expectEntryValues(int id, const std::wstring& pageText, const BYTE (&contexts)[4]) {
  RegValue page;
  ASSERT_TRUE(readValue(entryPath(id), nullptr, page));
  EXPECT_EQ(DWORD(REG_SZ), page.type);
  EXPECT_EQ(pageText + L'\0', storedText(page));
  RegValue stated;
  ASSERT_TRUE(readValue(entryPath(id), L"Contexts", stated));
  EXPECT_EQ(DWORD(REG_BINARY), stated.type);
  EXPECT_EQ(std::vector<BYTE>(contexts, contexts + 4), stated.data);
}

// --- The child and what it leaves.

struct ChildRun {
  std::vector<SeenBox> boxes;
  DWORD exitCode = STILL_ACTIVE;
  bool logRead = false;
  std::vector<std::string> logLines;
};

// The line of the program's source that holds text, counted from 1; 0 when none does.
int sourceLineOf(const std::string& text) {
  std::string source;
  if (!readFile(BROWSER_SOURCE, source)) return 0;
  int line = 1;
  for (size_t start = 0; start < source.size(); ++line) {
    size_t end = source.find('\n', start);
    if (end == std::string::npos) end = source.size();
    if (source.substr(start, end - start).find(text) != std::string::npos) return line;
    start = end + 1;
  }
  return 0;
}

// Where the program runs from in these tests: blanks and Turkish letters in its path.
struct ChildCopy {
  std::string folder;
  std::string exe;
};

ChildCopy gChild;

class BrowserMenuTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    menuExtFound = keyExists(MENU_EXT_PATH);
    savedMenuExt = KeyCopy();
    if (menuExtFound) {
      HKEY key = nullptr;
      if (RegOpenKeyExW(HKEY_CURRENT_USER, MENU_EXT_PATH, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        copyKey(key, savedMenuExt);
        RegCloseKey(key);
      }
    }
    gChild.folder = freshFolder("browser") + "\\Zelvani Sözlük 2006";
    CreateDirectoryA(gChild.folder.c_str(), nullptr);
    gChild.exe = gChild.folder + "\\lugatix deneme.exe";
    CopyFileA(exePath().c_str(), gChild.exe.c_str(), FALSE);
  }

  static void TearDownTestSuite() {
    deleteTree(MENU_EXT_PATH);
    if (menuExtFound) writeKey(MENU_EXT_PATH, savedMenuExt);
  }

  void SetUp() override { ASSERT_TRUE(fileExists(gChild.exe)) << gChild.exe; }

  static bool fileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  // Plays scenario in the child, pressing OK on every box it shows, until it ends.
  static ChildRun play(const char* scenario) {
    ChildRun run;
    std::string logPath = gChild.folder + "\\lugatix.log";
    DeleteFileA(logPath.c_str());
    Child child;
    EXPECT_TRUE(startScenario(gChild.exe, scenario, gChild.folder, child));
    if (!child.process) return run;
    SeenBox box;
    while (run.boxes.size() < 5 && waitForMessageBox(child, 30000, box)) {
      run.boxes.push_back(box);
      pressOk(box);
      for (int i = 0; i < 400 && IsWindow(box.window); ++i) Sleep(25);
    }
    run.exitCode = waitForChildEnd(child, 30000);
    std::string bytes;
    run.logRead = readFile(logPath, bytes) && splitCrLfLines(bytes, run.logLines);
    return run;
  }

  static bool menuExtFound;
  static KeyCopy savedMenuExt;
};

bool BrowserMenuTest::menuExtFound = false;
KeyCopy BrowserMenuTest::savedMenuExt;

// Before a call an entry is absent or stale; after it, it may also be installed.
enum EntryState { ABSENT, STALE, INSTALLED };

struct Case {
  const char* what;
  bool menuExtBefore;
  EntryState en2trBefore;
  EntryState tr2enBefore;
  const char* scenario;
  std::vector<int> boxes;  // string ids of the boxes shown, in order
  EntryState en2trAfter;
  EntryState tr2enAfter;
  const char* logText;  // the one line logged, or none
};

const char INSTALLED_LOG[] = "Tarayici entegrasyonu yapildi";
const char REMOVED_LOG[] = "Tarayici entegrasyonu kaldirildi";

}  // namespace

TEST_F(BrowserMenuTest, AddsAndRemovesTheEntriesAsTheRegistryStands) {
  const Case cases[] = {
      {"first installation", true, ABSENT, ABSENT, INSTALL_SCENARIO,
       {IDS_BROWSER_MENU_ADDED}, INSTALLED, INSTALLED, INSTALLED_LOG},
      {"second installation over another copy's values", true, STALE, STALE, INSTALL_SCENARIO,
       {}, INSTALLED, INSTALLED, INSTALLED_LOG},
      {"installation with the TR2EN entry missing", true, STALE, ABSENT, INSTALL_SCENARIO,
       {IDS_BROWSER_MENU_ADDED}, INSTALLED, INSTALLED, INSTALLED_LOG},
      // Only a new TR2EN entry tells the user to reopen the browser.
      {"installation with the EN2TR entry missing", true, ABSENT, STALE, INSTALL_SCENARIO,
       {}, INSTALLED, INSTALLED, INSTALLED_LOG},
      {"installation without the browser's key", false, ABSENT, ABSENT, INSTALL_SCENARIO,
       {IDS_BROWSER_NOT_FOUND}, ABSENT, ABSENT, nullptr},
      {"removal of both entries", true, STALE, STALE, REMOVE_SCENARIO,
       {IDS_BROWSER_MENU_REMOVED}, ABSENT, ABSENT, REMOVED_LOG},
      {"removal without the EN2TR entry", true, ABSENT, STALE, REMOVE_SCENARIO,
       {}, ABSENT, STALE, REMOVED_LOG},
      {"removal with the TR2EN entry already gone", true, STALE, ABSENT, REMOVE_SCENARIO,
       {IDS_BROWSER_MENU_REMOVED}, ABSENT, ABSENT, REMOVED_LOG},
      {"removal without the browser's key", false, ABSENT, ABSENT, REMOVE_SCENARIO,
       {IDS_BROWSER_NOT_FOUND}, ABSENT, ABSENT, nullptr},
  };
  const std::wstring installedPages[2] = {
      L"res://" + toWide(gChild.exe) + L"/SEARCH_EN2TR.HTM",
      L"res://" + toWide(gChild.exe) + L"/SEARCH_TR2EN.HTM",
  };
  const BYTE installedContexts[4] = {0x10, 0x00, 0x00, 0x00};
  const int ids[2] = {IDS_BROWSER_MENU_EN2TR, IDS_BROWSER_MENU_TR2EN};
  const std::string caption = loadedString(IDS_APP_CAPTION);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deleteTree(MENU_EXT_PATH);
    if (c.menuExtBefore) RegCloseKey(createKey(MENU_EXT_PATH));
    const EntryState before[2] = {c.en2trBefore, c.tr2enBefore};
    for (int i = 0; i < 2; ++i) {
      if (before[i] == STALE) writeStaleEntry(ids[i]);
    }

    ChildRun run = play(c.scenario);

    EXPECT_EQ(DWORD(SCENARIO_DONE), run.exitCode);  // a fatal end shows a box and exits 1
    ASSERT_EQ(c.boxes.size(), run.boxes.size());
    for (size_t i = 0; i < c.boxes.size(); ++i) {
      EXPECT_EQ(loadedString(c.boxes[i]), run.boxes[i].text);
      EXPECT_EQ(caption, run.boxes[i].caption);
    }

    EXPECT_EQ(c.menuExtBefore, keyExists(MENU_EXT_PATH));  // never made, never deleted
    const EntryState after[2] = {c.en2trAfter, c.tr2enAfter};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i == 0 ? "EN2TR entry" : "TR2EN entry");
      EXPECT_EQ(after[i] != ABSENT, keyExists(entryPath(ids[i])));
      if (after[i] == INSTALLED) expectEntryValues(ids[i], installedPages[i], installedContexts);
      if (after[i] == STALE) expectEntryValues(ids[i], toWide(STALE_PAGE), STALE_CONTEXTS);
      // Nothing else beside the two values.
      if (after[i] != ABSENT) {
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, entryPath(ids[i]).c_str(), 0,
                                               KEY_READ, &key));
        DWORD valueCount = 0, subkeyCount = 0;
        RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeyCount, nullptr, nullptr,
                         &valueCount, nullptr, nullptr, nullptr, nullptr);
        RegCloseKey(key);
        EXPECT_EQ(2u, valueCount);
        EXPECT_EQ(0u, subkeyCount);
      }
    }
    if (c.menuExtBefore) {
      HKEY menuExt = nullptr;
      ASSERT_EQ(ERROR_SUCCESS,
                RegOpenKeyExW(HKEY_CURRENT_USER, MENU_EXT_PATH, 0, KEY_READ, &menuExt));
      size_t entries = subkeyNames(menuExt).size();
      RegCloseKey(menuExt);
      EXPECT_EQ(size_t(after[0] != ABSENT) + size_t(after[1] != ABSENT), entries);
    }

    ASSERT_TRUE(run.logRead) << "the child's lugatix.log beside it, CR LF lines";
    if (c.logText) {
      ASSERT_EQ(1u, run.logLines.size());
      LogLine line;
      ASSERT_TRUE(parseLogLine(run.logLines[0], line)) << run.logLines[0];
      EXPECT_EQ(c.logText, line.text);
      int sourceLine = sourceLineOf(std::string("gLogger->log(\"") + c.logText + "\"");
      ASSERT_NE(0, sourceLine);
      EXPECT_EQ("browser:" + std::to_string(sourceLine), line.location);
    } else {
      EXPECT_TRUE(run.logLines.empty()) << run.logLines[0];
    }
  }
}

TEST_F(BrowserMenuTest, InstallationThenRemovalLeavesTheBrowserKeyAsBefore) {
  deleteTree(MENU_EXT_PATH);
  RegCloseKey(createKey(MENU_EXT_PATH));
  RegCloseKey(createKey(std::wstring(MENU_EXT_PATH) + L"\\Another program's entry"));

  ChildRun installed = play(INSTALL_SCENARIO);
  EXPECT_EQ(DWORD(SCENARIO_DONE), installed.exitCode);
  EXPECT_EQ(1u, installed.boxes.size());
  EXPECT_TRUE(keyExists(entryPath(IDS_BROWSER_MENU_EN2TR)));
  EXPECT_TRUE(keyExists(entryPath(IDS_BROWSER_MENU_TR2EN)));

  ChildRun removed = play(REMOVE_SCENARIO);
  EXPECT_EQ(DWORD(SCENARIO_DONE), removed.exitCode);
  ASSERT_EQ(1u, removed.boxes.size());
  EXPECT_EQ(loadedString(IDS_BROWSER_MENU_REMOVED), removed.boxes[0].text);

  HKEY menuExt = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, MENU_EXT_PATH, 0, KEY_READ, &menuExt));
  std::vector<std::wstring> left = subkeyNames(menuExt);
  RegCloseKey(menuExt);
  EXPECT_EQ(std::vector<std::wstring>{L"Another program's entry"}, left);
}
