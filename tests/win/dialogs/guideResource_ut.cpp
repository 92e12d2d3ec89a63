// The usage guide's text as lugatix.exe carries it: resource 122 of type "RTF" in Turkish, rich
// text in code page 1254 that ends with its only zero byte.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

constexpr int GUIDE_RESOURCE_ID = 122;

class GuideResource : public testing::Test {
 protected:
  void SetUp() override {
    module = LoadLibraryExA(LUGATIX_EXE_PATH, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, module) << LUGATIX_EXE_PATH;
    HRSRC found = FindResourceExA(module, "RTF", MAKEINTRESOURCEA(GUIDE_RESOURCE_ID),
                                  MAKELANGID(LANG_TURKISH, SUBLANG_DEFAULT));
    ASSERT_NE(nullptr, found) << "no Turkish RTF resource 122";
    HGLOBAL loaded = LoadResource(module, found);
    ASSERT_NE(nullptr, loaded);
    const char* data = static_cast<const char*>(LockResource(loaded));
    bytes.assign(data, SizeofResource(module, found));
  }

  void TearDown() override {
    if (module) FreeLibrary(module);
  }

  HMODULE module = nullptr;
  std::string bytes;
};

}  // namespace

TEST_F(GuideResource, IsOneZeroTerminatedText) {
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ('\0', bytes.back());
  EXPECT_EQ(bytes.size() - 1, bytes.find('\0')) << "a zero byte before the end";
  // The document closes right before the terminator (a line break may follow it).
  std::string text = bytes.substr(0, bytes.size() - 1);
  size_t last = text.find_last_not_of("\r\n");
  ASSERT_NE(std::string::npos, last);
  EXPECT_EQ('}', text[last]);
}

TEST_F(GuideResource, DeclaresTheTurkishCodePageAndTurkishFonts) {
  EXPECT_EQ(0u, bytes.find("{\\rtf1\\ansi\\ansicpg1254")) << bytes.substr(0, 40);
  size_t fonts = bytes.find("{\\fonttbl");
  ASSERT_NE(std::string::npos, fonts);
  size_t fontsEnd = bytes.find("}}", fonts);
  ASSERT_NE(std::string::npos, fontsEnd);
  std::string table = bytes.substr(fonts, fontsEnd - fonts);
  // Every font of the table is a Turkish one.
  int declared = 0;
  for (size_t at = table.find("{\\f"); at != std::string::npos; at = table.find("{\\f", at + 1)) {
    size_t end = table.find(';', at);
    ASSERT_NE(std::string::npos, end);
    std::string font = table.substr(at, end - at);
    if (font.compare(0, 9, "{\\fonttbl") == 0) continue;
    ++declared;
    EXPECT_NE(std::string::npos, font.find("\\fcharset162")) << font;
  }
  EXPECT_GE(declared, 1);
}

TEST_F(GuideResource, StoresTurkishLettersAsCodePage1254Bytes) {
  // This source's texts are compiled to code page 1254.
  EXPECT_NE(std::string::npos, bytes.find("Kullanım Kılavuzu"));
  EXPECT_NE(std::string::npos, bytes.find("Türkçe karakterleri (ç, ğ, ı, İ, ö, ş, ü)"));
  // No UTF-8 sequence of a Turkish letter: ı ş ğ İ ü ö ç in UTF-8.
  const char* const utf8Letters[] = {"\xC4\xB1", "\xC5\x9F", "\xC4\x9F", "\xC4\xB0",
                                     "\xC3\xBC", "\xC3\xB6", "\xC3\xA7"};
  for (const char* letter : utf8Letters) {
    EXPECT_EQ(std::string::npos, bytes.find(letter)) << "UTF-8 bytes in the guide";
  }
}
