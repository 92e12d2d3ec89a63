// The banner set of the real lugatix.exe: read from the folder "banner" beside it, shown in
// the skin's banner frame and rotated.
#include <gtest/gtest.h>

#include <algorithm>

#include "programRun.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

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

// Web links (http) opened by the given command for as long as the object lives; the machine's
// handler comes back afterwards. Wine's shell reads the machine's classes only.
class WebLinkHandler {
 public:
  explicit WebLinkHandler(const std::string& command) {
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\http\\shell\\open\\command", 0, nullptr,
                    0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr);
    char value[2000];
    DWORD size = sizeof value;
    hadValue = RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                                &size) == ERROR_SUCCESS;
    if (hadValue) previous.assign(value, size > 0 ? size - 1 : 0);
    set(command);
  }
  ~WebLinkHandler() {
    if (hadValue) {
      set(previous);
    } else {
      RegDeleteValueA(key, nullptr);
    }
    RegCloseKey(key);
  }

 private:
  void set(const std::string& command) {
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>(command.size() + 1));
  }
  HKEY key = nullptr;
  bool hadValue = false;
  std::string previous;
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

TEST(Banners, AClickOnTheStripOpensTheBannersLinkThroughTheShell) {
  std::string folder = programFolder("banners-click");
  copyDemoBanners(folder);
  // This test program stands in for the web browser: the shell hands it the address.
  std::string opened = folder + "\\opened.txt";
  WebLinkHandler handler("\"" + exePath() + "\" --record-open \"" + opened + "\" \"%1\"");

  RunningProgram run;
  ASSERT_TRUE(run.start(folder));
  bringToFront(run.probe);
  RECT strip = {8, 284, 307, 332};
  clickAt(clientToScreen(run.probe.main, (strip.left + strip.right) / 2, (strip.top + strip.bottom) / 2));
  std::string link;
  EXPECT_TRUE(waitUntil([&] { return readFile(opened, link) && !link.empty(); }, 15000));

  // The banner shown: the first one for its five seconds, or a later one on a slow machine.
  const std::string base = "http://www.tarvosyayincilik.com.tr/";
  const std::vector<std::string> links = {base + "kitaplar/elektronik-devreler", base + "zelvani/tip-sozlugu",
                                          base + "kitaplar/bilgisayar-aglari",
                                          base + "setler/muhendislik-egitim-seti"};
  EXPECT_NE(links.end(), std::find(links.begin(), links.end(), link)) << link;
  // The program waits in the shell until the browser has ended; clicks sent before would reach it
  // only afterwards, behind the pointer moves Wine replays then.
  EXPECT_TRUE(waitForOtherInstancesToEnd(15000)) << "the browser that took the link did not end";

  // A click beside the strip, on the frame's edge, opens nothing: a click on the strip after it
  // opens one link, and the log has one more link opened, not two.
  const std::string OPENED_LINE = "> Link aciliyor: " + base;
  size_t before = occurrences(logOf(folder), OPENED_LINE);
  EXPECT_EQ(1u, before);
  link.clear();
  DeleteFileA(opened.c_str());
  clickAt(clientToScreen(run.probe.main, strip.left, strip.top));
  clickAt(clientToScreen(run.probe.main, (strip.left + strip.right) / 2, (strip.top + strip.bottom) / 2));
  std::string log;
  EXPECT_TRUE(waitUntil([&] { return occurrences(log = logOf(folder), OPENED_LINE) > before; }, 15000));
  EXPECT_EQ(before + 1, occurrences(log, OPENED_LINE)) << log;
  EXPECT_TRUE(waitUntil([&] { return readFile(opened, link) && !link.empty(); }, 15000));
  EXPECT_TRUE(waitForOtherInstancesToEnd(15000)) << "the browser that took the link did not end";
}
