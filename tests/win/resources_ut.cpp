// The resources that lugatix.exe carries, read from the executable itself.
#include <gtest/gtest.h>

#include <string>

#include "appGlobals.h"
#include "errors.h"
#include "resource.h"

namespace {

class ResourcesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    program = LoadLibraryExA(LUGATIX_EXE_PATH, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(program) << LUGATIX_EXE_PATH;
  }
  static void TearDownTestSuite() {
    FreeLibrary(program);
    program = nullptr;
  }
  static HMODULE program;
};

HMODULE ResourcesTest::program = nullptr;

}  // namespace

TEST_F(ResourcesTest, StringTableHoldsTheElevenTextsInCodePage1254) {
  const char* const expected[] = {
      "MUTEX_LUGATIX_TARVOSYAYINCILIK_2006",
      "Sözlük zaten çalışıyor.",
      "Zelvani 2006",
      "Lugatix",
      "Tarayıcı ile entegrasyon sağlanamadı. Lütfen Internet Explorer 4.0 ya da üzeri bir "
      "tarayıcının doğru bir şekilde yüklendiğinden emin olun ya da tarayıcıyı tekrar yükleyin.",
      "Tarayıcı menu entegrasyonunun etkinlesmesi için, açık olan bütün pencerelerini kapatıp, "
      "tekrar açmanız gerekmektedir.",
      "Tarayıcı menu entegrasyonunun kaldırılması için, açık olan bütün pencerelerini kapatıp, "
      "tekrar açmanız gerekmektedir.",
      "Zelvani: İngilizce - Türkçe",
      "Zelvani: Türkçe - İngilizce",
      "Tarama yapılabilmesi için en az 2 harf yazmanız lazım.",
  };
  appInstance = program;
  for (int id = 1; id <= 10; ++id) {
    char buffer[1000];
    loadResString(id, buffer, sizeof buffer);
    EXPECT_STREQ(expected[id - 1], buffer) << "string " << id;
  }
  // The letters that differ from Latin-1 in their cp1254 bytes: İ DD, ı FD, ş FE, ğ F0.
  char buffer[100];
  loadResString(IDS_BROWSER_MENU_EN2TR, buffer, sizeof buffer);
  EXPECT_EQ('\xDD', buffer[9]);
  loadResString(IDS_ALREADY_RUNNING_ERROR, buffer, sizeof buffer);
  EXPECT_STREQ("S\xF6zl\xFCk zaten \xE7\x61l\xFD\xFE\xFDyor.", buffer);
  appInstance = nullptr;
}

TEST_F(ResourcesTest, BannerBaseUrlIsAnHttpUrlEndingInBanners) {
  appInstance = program;
  char url[5000];
  loadResString(IDS_BANNER_BASE_URL, url, sizeof url);
  appInstance = nullptr;
  std::string text = url;
  EXPECT_EQ(0u, text.find("http://")) << text;
  ASSERT_GT(text.size(), 16u);
  EXPECT_EQ("/banners/", text.substr(text.size() - 9));
  EXPECT_EQ(std::string::npos, text.substr(7, text.size() - 16).find('/')) << "path is /banners/";
}

// F1 gives About whichever control has the keyboard; Ctrl+D the star, Ctrl+L the words window.
TEST_F(ResourcesTest, AcceleratorsGiveAboutTheStarAndTheWordsWindow) {
  HACCEL table = LoadAcceleratorsA(program, MAKEINTRESOURCEA(IDR_ACCELERATOR));
  ASSERT_TRUE(table);
  ACCEL entries[8];
  ASSERT_EQ(3, CopyAcceleratorTableA(table, entries, 8));
  const struct {
    WORD key;
    BYTE flags;
    WORD command;
  } expected[] = {{VK_F1, FVIRTKEY | FNOINVERT, 40003},
                  {'D', FVIRTKEY | FCONTROL | FNOINVERT, IDM_FAVOURITE},
                  {'L', FVIRTKEY | FCONTROL | FNOINVERT, IDM_MY_WORDS}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(expected[i].key, entries[i].key) << i;
    EXPECT_EQ(expected[i].command, entries[i].cmd) << i;
    EXPECT_EQ(expected[i].flags, entries[i].fVirt & ~0x80) << i;  // 0x80 marks the last entry
  }
  EXPECT_EQ(40030, IDM_FAVOURITE);
  EXPECT_EQ(40031, IDM_MY_WORDS);
}

TEST_F(ResourcesTest, VersionBlockCarriesTheFileVersion) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(LUGATIX_EXE_PATH, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(LUGATIX_EXE_PATH, 0, size, block.data()));
  char* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904B0\\FileVersion",
                             reinterpret_cast<void**>(&value), &length));
  EXPECT_STREQ("2, 0, 5, 148", value);
}

// Windows reads the program's DPI awareness and the versions it knows from this manifest.
TEST_F(ResourcesTest, ManifestDeclaresPerMonitorAwarenessWithItsFallbacks) {
  HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
  ASSERT_TRUE(found);
  const char* text = static_cast<const char*>(LockResource(LoadResource(program, found)));
  ASSERT_TRUE(text);
  std::string manifest(text, SizeofResource(program, found));
  for (const char* wanted : {
           ">PerMonitorV2, PerMonitor</dpiAwareness>",  // Windows 10 1703 on, then 8.1
           ">true/pm</dpiAware>",                        // Vista and 7: system aware
           "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",     // Windows 10 and 11
           "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",     // Windows 7
       }) {
    EXPECT_NE(std::string::npos, manifest.find(wanted)) << wanted;
  }
  // Common controls 6 would draw themed borders around the skin's button faces.
  EXPECT_EQ(std::string::npos, manifest.find("Microsoft.Windows.Common-Controls"));
}

// Every part of the skin, light and dark, drawn at each scale at its size there.
TEST_F(ResourcesTest, SkinArtAtEveryScaleHasTheScaledSize) {
  const struct {
    const char* name;
    int width, height;
    bool dark;
  } parts[] = {{"en2tr", 65, 16, true},  {"en2tr_off", 65, 16, true}, {"tr2en", 63, 16, true},
               {"tr2en_off", 63, 16, true}, {"paste", 13, 16, true}, {"search", 49, 17, true},
               {"frame", 412, 336, true}, {"butclosehl", 11, 11, true},
               {"butminimizehl", 11, 11, true}, {"zoom11", 17, 16, false},
               {"zoomall", 17, 16, false}};
  const int percents[] = {125, 150, 175, 200};
  for (int s = 1; s <= 4; ++s) {
    for (int d = 0; d <= 1; ++d) {
      for (int p = 0; p < int(sizeof parts / sizeof parts[0]); ++p) {
        if (d == 1 && !parts[p].dark) continue;
        int percent = percents[s - 1];
        HBITMAP art = LoadBitmapA(program, MAKEINTRESOURCEA(IDB_SKIN_SCALED + 100 * s + 20 * d + p));
        ASSERT_TRUE(art) << parts[p].name << (d ? " dark" : "") << " at " << percent;
        BITMAP info;
        ASSERT_TRUE(GetObjectA(art, sizeof info, &info));
        EXPECT_EQ((parts[p].width * percent + 50) / 100, info.bmWidth) << parts[p].name << " at " << percent;
        EXPECT_EQ((parts[p].height * percent + 50) / 100, info.bmHeight) << parts[p].name << " at " << percent;
        DeleteObject(art);
      }
    }
  }
}
