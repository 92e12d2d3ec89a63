// The banner set of the real lugatix.exe: read from the folder "banner" beside it, shown in
// the skin's banner frame and rotated.
#include <gtest/gtest.h>

#include "childProcess.h"
#include "dictionaryFixture.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

std::string programFolder(const std::string& name) {
  std::string folder = freshFolder(name);
  EXPECT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
  writeFixtureDictionary(folder + "\\dict.db", {{"computer", "bilgisayar"}}, {{"bilgisayar", "computer"}});
  return folder;
}

// The demo banner set that the build makes beside this program, copied into folder\banner.
void copyDemoBanners(const std::string& folder) {
  std::string from = exeFolder() + "\\demo-banner\\";
  std::string to = folder + "\\banner\\";
  CreateDirectoryA(to.c_str(), nullptr);
  for (const char* name : {"banner.dat", "kitap1.gif", "tipsozluk.jpg", "aglar.gif", "egitimseti.jpg"}) {
    EXPECT_TRUE(CopyFileA((from + name).c_str(), (to + name).c_str(), FALSE)) << name;
  }
}

std::string logOf(const std::string& folder) {
  std::string bytes;
  readFile(folder + "\\lugatix.log", bytes);
  return bytes;
}

// A few pixels across the banner strip, as the screen shows them.
std::vector<COLORREF> stripPixels(HWND main) {
  HDC screen = GetDC(nullptr);
  std::vector<COLORREF> pixels;
  for (int x = 20; x < 300; x += 23) {
    POINT at = clientToScreen(main, x, 300);
    pixels.push_back(GetPixel(screen, at.x, at.y));
  }
  ReleaseDC(nullptr, screen);
  return pixels;
}

struct RunningProgram {
  Child child;
  MainWindowProbe probe;
  bool start(const std::string& folder) {
    writePlainRunSettings();
    return startChild("\"" + folder + "\\lugatix.exe\"", folder, child) &&
           waitForMainWindow(child.id, 30000, probe);
  }
  ~RunningProgram() {
    if (child.process) {
      PostMessageA(probe.main, WM_COMMAND, 40004, 0);
      waitForChildEnd(child, 20000);
    }
  }
};

}  // namespace

TEST(Banners, TheSetIsReadShownAndRotated) {
  std::string folder = programFolder("banners");
  copyDemoBanners(folder);
  RunningProgram run;
  ASSERT_TRUE(run.start(folder));
  std::string log = logOf(folder);
  EXPECT_NE(std::string::npos, log.find("> Okunan tarih -> YIL=2006,AY=5,GUN=1 (Banner:")) << log;
  EXPECT_NE(std::string::npos, log.find("> Okunan banner -> RESIM=\"kitap1.gif\",URL=\""));
  EXPECT_NE(std::string::npos, log.find("> 4 banner tanimi okundu (Banner:"));
  EXPECT_NE(std::string::npos, log.find("> Banner sistem basari ile baslatildi (Banner:"));

  bringToFront(run.probe);
  std::vector<COLORREF> first = stripPixels(run.probe.main);
  // The first banner stays for its 5 seconds, then the next one follows.
  EXPECT_TRUE(waitUntil([&] { return stripPixels(run.probe.main) != first; }, 9000))
      << "the strip did not change";
}

TEST(Banners, AMissingFolderIsCreatedAndTheSetStaysEmpty) {
  std::string folder = programFolder("banners-missing");
  RunningProgram run;
  ASSERT_TRUE(run.start(folder));
  std::string log = logOf(folder);
  EXPECT_NE(std::string::npos, log.find("> Banners klasoru yok, Banner klasoru yaratilacak."));
  EXPECT_NE(std::string::npos, log.find("> Banner tanim dosyasi yok, Banner sistemi calismayacak!"));
  DWORD attributes = GetFileAttributesA((folder + "\\banner").c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}

TEST(Banners, LinesThatCannotBeUsedAreSkippedAndLogged) {
  std::string folder = programFolder("banners-bad-lines");
  copyDemoBanners(folder);
  ASSERT_TRUE(writeFile(folder + "\\banner\\banner.dat",
                        "# deneme\r\n\r\n2006-05-01 ek metin\r\n"
                        "..\\..\\disari.gif http://ornek.com.tr/a 3000\r\n"
                        "yok.gif http://ornek.com.tr/b 3000\r\n"
                        "eksik.gif\r\n"
                        "kitap1.gif http://ornek.com.tr/c 4000 fazla alan\r\n"));
  RunningProgram run;
  ASSERT_TRUE(run.start(folder));
  std::string log = logOf(folder);
  EXPECT_NE(std::string::npos, log.find("duz bir dosya adi degil, bu satir kullanilmiyor:")) << log;
  EXPECT_NE(std::string::npos, log.find("resim doldurulamadi, bu satir kullanilmiyor:"));
  EXPECT_NE(std::string::npos, log.find("formatinda degil!!!"));
  EXPECT_NE(std::string::npos, log.find("> Okunan banner -> RESIM=\"kitap1.gif\",URL=\"http://ornek.com.tr/c\",SURE=4000"));
  EXPECT_NE(std::string::npos, log.find("> 1 banner tanimi okundu"));
}
