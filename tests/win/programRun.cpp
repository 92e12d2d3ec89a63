#include "programRun.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "dictionaryFixture.h"
#include "testFiles.h"

std::string programFolder(const std::string& name) {
  std::string folder = freshFolder(name);
  EXPECT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
  writeFixtureDictionary(folder + "\\dict.db", {{"computer", "bilgisayar"}},
                         {{"bilgisayar", "computer"}});
  return folder;
}

bool defaultDictionaryFolder(const std::string& name, std::string& folder, std::string& why) {
  folder = freshFolder(name);
  if (!CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE)) {
    why = "lugatix.exe could not be copied";
    return false;
  }
  if (!CopyFileA(LUGATIX_DEFAULT_DICTIONARY, (folder + "\\dict.db").c_str(), FALSE)) {
    why = std::string(LUGATIX_DEFAULT_DICTIONARY) + ": run scripts/make-dictionary.sh";
    return false;
  }
  return true;
}

std::string logOf(const std::string& folder) {
  std::string bytes;
  readFile(folder + "\\lugatix.log", bytes);
  return bytes;
}

bool waitForLogText(const std::string& folder, const std::string& text, DWORD timeoutMs,
                    std::string& log) {
  return waitUntil(
      [&] {
        log = logOf(folder);
        return log.find(text) != std::string::npos;
      },
      timeoutMs);
}

void copyDemoBanners(const std::string& folder) {
  std::string from = exeFolder() + "\\demo-banner\\";
  std::string to = folder + "\\banner\\";
  CreateDirectoryA(to.c_str(), nullptr);
  for (const char* name :
       {"banner.dat", "kitap1.gif", "tipsozluk.jpg", "aglar.gif", "egitimseti.jpg"}) {
    EXPECT_TRUE(CopyFileA((from + name).c_str(), (to + name).c_str(), FALSE)) << name;
  }
}

void copyHunspellDictionaries(const std::string& folder) {
  std::string to = folder + "\\hunspell\\";
  CreateDirectoryA(to.c_str(), nullptr);
  for (const char* name : {"tr_TR.aff", "tr_TR.dic", "en_US.aff", "en_US.dic"}) {
    EXPECT_TRUE(CopyFileA((std::string("Z:\\usr\\share\\hunspell\\") + name).c_str(),
                          (to + name).c_str(), FALSE))
        << name << ": is hunspell-tr and hunspell-en-us installed?";
  }
}

bool RunningProgram::start(const std::string& folder) {
  writePlainRunSettings();
  return startChild("\"" + folder + "\\lugatix.exe\"", folder, child) &&
         waitForMainWindow(child.id, 30000, probe);
}

DWORD RunningProgram::stop() {
  if (!child.process) return 0;
  if (probe.main) PostMessageA(probe.main, WM_COMMAND, 40004, 0);  // "&Kapat"
  return waitForChildEnd(child, 20000);
}

void handOver(const std::string& folder, const std::string& command) {
  Child second;
  ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\" " + command, folder, second));
  EXPECT_EQ(0u, waitForChildEnd(second, 30000));
}
