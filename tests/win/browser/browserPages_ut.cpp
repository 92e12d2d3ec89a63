// The two pages the entries name (res://<exe>/SEARCH_*.HTM): resources of the real
// lugatix.exe, typed HTML, in English (United States) only, holding the page files as they
// are, and alike but for the direction.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "testFiles.h"

namespace {

const char* const PAGE_NAMES[] = {"SEARCH_EN2TR.HTM", "SEARCH_TR2EN.HTM"};
const WORD ENGLISH_US = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
// RT_HTML by number: the browser's res:// protocol looks pages up under this type.
const char* const HTML_TYPE = MAKEINTRESOURCEA(23);

BOOL CALLBACK addLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR param) {
  reinterpret_cast<std::vector<WORD>*>(param)->push_back(language);
  return TRUE;
}

class BrowserPagesTest : public testing::Test {
 protected:
  void SetUp() override {
    program = LoadLibraryExA(LUGATIX_EXE_PATH, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, program) << LUGATIX_EXE_PATH;
  }
  void TearDown() override {
    if (program) FreeLibrary(program);
  }

  bool pageBytes(const char* name, std::string& bytes) {
    HRSRC found = FindResourceExA(program, HTML_TYPE, name, ENGLISH_US);
    if (!found) return false;
    HGLOBAL loaded = LoadResource(program, found);
    const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!data) return false;
    bytes.assign(data, SizeofResource(program, found));
    return true;
  }

  HMODULE program = nullptr;
};

}  // namespace

TEST_F(BrowserPagesTest, EachPageIsAnEnglishHtmlResourceHoldingItsFile) {
  for (const char* name : PAGE_NAMES) {
    SCOPED_TRACE(name);
    std::vector<WORD> languages;
    EnumResourceLanguagesA(program, HTML_TYPE, name, addLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    EXPECT_EQ(std::vector<WORD>{ENGLISH_US}, languages);
    // The browser asks with no language; the one copy must answer.
    EXPECT_NE(nullptr, FindResourceA(program, name, HTML_TYPE));

    std::string resource;
    ASSERT_TRUE(pageBytes(name, resource));
    std::string file;
    ASSERT_TRUE(readFile(std::string(BROWSER_PAGES_DIR) + "/" + name, file));
    EXPECT_EQ(file, resource);
    EXPECT_NE(std::string::npos, resource.find("external.menuArguments"));
    EXPECT_NE(std::string::npos, resource.find("WScript.Shell"));
  }
}

TEST_F(BrowserPagesTest, ThePagesDifferOnlyInTheDirection) {
  std::string en2tr, tr2en;
  ASSERT_TRUE(pageBytes(PAGE_NAMES[0], en2tr));
  ASSERT_TRUE(pageBytes(PAGE_NAMES[1], tr2en));
  ASSERT_EQ(en2tr.size(), tr2en.size());
  std::vector<size_t> differences;
  for (size_t i = 0; i < en2tr.size(); ++i) {
    if (en2tr[i] != tr2en[i]) differences.push_back(i);
  }
  ASSERT_EQ(2u, differences.size());
  ASSERT_EQ(differences[0] + 1, differences[1]);
  EXPECT_EQ("EN", en2tr.substr(differences[0], 2));
  EXPECT_EQ("TR", tr2en.substr(differences[0], 2));
}
