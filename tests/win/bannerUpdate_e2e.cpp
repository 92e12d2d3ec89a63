// The daily banner update of the real lugatix.exe against a banner server on 127.0.0.1, reached
// through the proxy setting as a user's machine would be set up: the program asks for its real
// server address (string 11) and the test server answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "bannerServer.h"
#include "programRun.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

const char SWAPPED[] = "> ----BANNERLAR BASARI ILE DEGISTI!!! (";
const char LOADED[] = "> Banner sistem basari ile baslatildi (";
const char STAYS[] = "> Banner guncellemesi yeni banner getirmedi, eldeki bannerlar kaliyor (";
const char UPDATE_SET[] = "\\demo-banner-update\\";
const char* const UPDATE_IMAGES[] = {"yazkampanyasi.gif", "makine.jpg", "kitap1.gif"};

std::string fileBytes(const std::string& path) {
  std::string bytes;
  readFile(path, bytes);
  return bytes;
}

bool exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// True when the parts stand in text in this order; names the first one missing.
testing::AssertionResult inOrder(const std::string& text,
                                 std::initializer_list<std::string> parts) {
  size_t at = 0;
  for (const std::string& part : parts) {
    size_t found = text.find(part, at);
    if (found == std::string::npos) {
      return testing::AssertionFailure() << "missing, or out of order: \"" << part << "\"\nin\n"
                                         << text;
    }
    at = found + part.size();
  }
  return testing::AssertionSuccess();
}

// The location, "(file:line)", of the log line holding text.
std::string locationOf(const std::string& log, const std::string& text) {
  size_t at = log.find("> " + text + " (");
  if (at == std::string::npos) return "";
  size_t open = at + text.size() + 3;
  return log.substr(open, log.find(')', open) - open);
}

// The definition file bytes with the date line's text replaced.
std::string redated(const std::string& definition, const std::string& from, const std::string& to) {
  std::string bytes = definition;
  size_t at = bytes.find("\r\n" + from + "\r\n");
  if (at != std::string::npos) bytes.replace(at + 2, from.size(), to);
  return bytes;
}

class BannerUpdate : public testing::Test {
 protected:
  // A program folder and an empty server folder, both named after the test.
  void prepare(const std::string& name) {
    folder = programFolder(name);
    bannerFolder = folder + "\\banner\\";
    root = freshFolder(name + "-server");
  }

  // The newer demo set on the server, its date line replaced when asked.
  void serveUpdateSet(const std::string& date = "2006-06-01") {
    std::string from = exeFolder() + UPDATE_SET;
    for (const char* name : UPDATE_IMAGES) {
      EXPECT_TRUE(CopyFileA((from + name).c_str(), (root + "\\" + name).c_str(), FALSE)) << name;
    }
    ASSERT_TRUE(writeFile(root + "\\banner.dat",
                          redated(fileBytes(from + "banner.dat"), "2006-06-01", date)));
  }

  // Starts the server and the program that reaches it through the proxy setting, and waits
  // until the log holds until; gives the log.
  std::string runUntil(const std::string& until) {
    EXPECT_TRUE(server.start(root));
    {
      ProxyThrough proxy(server);
      EXPECT_TRUE(run.start(folder));
    }
    std::string log;
    EXPECT_TRUE(waitForLogText(folder, until, 30000, log)) << "waited for \"" << until << "\" in\n"
                                                           << log;
    return log;
  }

  // The log once the timer step has taken the end of an update that brought no new set: the step
  // that would reload says instead that the set in use stays.
  std::string logOnceTheSetStays() {
    std::string log;
    EXPECT_TRUE(waitForLogText(folder, STAYS, 10000, log)) << "no line \"" << STAYS << "\" in\n" << log;
    return log;
  }

  std::string folder, bannerFolder, root;
  BannerServer server;
  RunningProgram run;
};

}  // namespace

TEST_F(BannerUpdate, ALaterSetReplacesTheOldOneAndTheNextTimerStepLoadsIt) {
  prepare("update-later");
  copyDemoBanners(folder);
  serveUpdateSet();
  std::string log = runUntil("> 3 banner tanimi okundu (");
  // The reload's last line follows the count a moment later: the log is read once it is there.
  waitUntil([&] {
    log = logOf(folder);
    return occurrences(log, LOADED) >= 2;
  }, 10000);

  EXPECT_TRUE(inOrder(log, {"> Okunan tarih -> YIL=2006,AY=5,GUN=1 (",
                            LOADED,
                            "> Simdi server dan yeni bannerlar alinacak...",
                            "> Kullanilacak banner server URL tabani sudur:",
                            "> http://reklam.zelvani.com.tr/banners/ (",
                            "> Su dosya indirilecek simdi:",
                            "> http://reklam.zelvani.com.tr/banners/banner.dat (",
                            "> 200 (",
                            "> Dosya suraya yazilacak:",
                            "\\banner\\_banner.dat (",
                            "> indirilen banner tanim dosyasi okunuyor",
                            "> indirilen tanimdan okunan tarih -> YIL=2006,AY=6,GUN=1 (",
                            "> Indirilecek resim -> yazkampanyasi.gif (",
                            "> http://reklam.zelvani.com.tr/banners/yazkampanyasi.gif (",
                            "> Indirilecek resim -> makine.jpg (",
                            "> Indirilecek resim -> kitap1.gif (",
                            "> 3 banner resmi indirildi (",
                            "> Yeni bannerlar alindi, simdi eskileri ile yer degistirilecek...",
                            "> Su sekilde yer degistirilecek:",
                            "> Hedef dosya zaten var, o siliniyor",
                            SWAPPED,
                            "> Okunan tarih -> YIL=2006,AY=6,GUN=1 (",
                            "> Okunan banner -> RESIM=\"yazkampanyasi.gif\"",
                            LOADED}));

  // Each line names the place in the source that wrote it.
  EXPECT_NE(locationOf(log, "Simdi server dan yeni bannerlar alinacak..."),
            locationOf(log, "Kullanilacak banner server URL tabani sudur:"));
  EXPECT_NE(locationOf(log, "banner tanim dosyasi okunuyor"),
            locationOf(log, "Banner sistem basari ile baslatildi"));

  // The new files stand under their plain names; old images the new file does not list stay.
  std::string from = exeFolder() + UPDATE_SET;
  EXPECT_EQ(fileBytes(from + "banner.dat"), fileBytes(bannerFolder + "banner.dat"));
  for (const char* name : UPDATE_IMAGES)
    EXPECT_EQ(fileBytes(from + name), fileBytes(bannerFolder + name)) << name;
  EXPECT_EQ((std::vector<std::string>{"aglar.gif", "banner.dat", "egitimseti.jpg", "kitap1.gif",
                                      "makine.jpg", "tipsozluk.jpg", "yazkampanyasi.gif"}),
            namesIn(bannerFolder));

  // Every request went to the program's real server address, under the program's name.
  std::vector<std::string> expected;
  for (const char* name : {"banner.dat", "yazkampanyasi.gif", "makine.jpg", "kitap1.gif"}) {
    expected.push_back(std::string("http://reklam.zelvani.com.tr:80/banners/") + name +
                       " reklam.zelvani.com.tr Zelvani 2006");
  }
  std::string all = server.requests();
  for (const std::string& line : expected)
    EXPECT_NE(std::string::npos, all.find(line + "\n")) << all;
  EXPECT_EQ(4u, occurrences(all, "\n"));
}

TEST_F(BannerUpdate, OnlyALaterDateReplacesTheSet) {
  struct Case {
    const char* local;
    const char* served;
    bool replaced;
  };
  const Case cases[] = {
      {"2006-06-01", "2006-06-01", false},  // the same date
      {"2006-06-01", "2006-05-20", false},  // earlier by month, later by day
      {"2006-06-01", "2007-01-01", true},   // later by year
      {"2006-06-01", "2006-06-02", true},   // a day later
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.local) + " against " + c.served);
    prepare(std::string("update-date-") + c.served);
    copyDemoBanners(folder);
    std::string local = redated(fileBytes(bannerFolder + "banner.dat"), "2006-05-01", c.local);
    ASSERT_TRUE(writeFile(bannerFolder + "banner.dat", local));
    // A half copy left by an earlier run: deleted before the new one is written.
    ASSERT_TRUE(writeFile(bannerFolder + "_banner.dat", "yarim kalmis"));
    serveUpdateSet(c.served);

    std::string log =
        runUntil(c.replaced ? SWAPPED : "ayni ya da eski!!! Bannerlar degistirilmeyecek!");
    EXPECT_TRUE(
        inOrder(log, {"\\banner\\_banner.dat (", "> Yazilacak dosya zaten var, o siliniyor (",
                      "> indirilen tanimdan okunan tarih -> "}));
    if (c.replaced) {
      EXPECT_EQ(fileBytes(root + "\\banner.dat"), fileBytes(bannerFolder + "banner.dat"));
      EXPECT_FALSE(exists(bannerFolder + "_banner.dat"));
    } else {
      EXPECT_EQ(local, fileBytes(bannerFolder + "banner.dat"));
      EXPECT_EQ(fileBytes(root + "\\banner.dat"), fileBytes(bannerFolder + "_banner.dat"));
      EXPECT_EQ(1u, occurrences(server.requests(), "\n")) << "no image is fetched";
      EXPECT_EQ(1u, occurrences(logOnceTheSetStays(), LOADED));
    }
    run.stop();
    server.stop();
  }
}

TEST_F(BannerUpdate, AnEmptyFolderTakesAnyDateAndTheBannersAppear) {
  prepare("update-empty-folder");
  serveUpdateSet("1990-01-01");
  std::string log = runUntil(LOADED);
  EXPECT_TRUE(inOrder(
      log, {"> Banner tanim dosyasi yok, Banner sistemi calismayacak!",
            "> indirilen tanimdan okunan tarih -> YIL=1990,AY=1,GUN=1 (", SWAPPED,
            "> Okunan tarih -> YIL=1990,AY=1,GUN=1 (", "> 3 banner tanimi okundu (", LOADED}));
  EXPECT_EQ(
      (std::vector<std::string>{"banner.dat", "kitap1.gif", "makine.jpg", "yazkampanyasi.gif"}),
      namesIn(bannerFolder));
}

TEST_F(BannerUpdate, AFileTheServerDoesNotHaveStopsTheUpdateAndTheSetStays) {
  struct Case {
    const char* missing;
    const char* stopLine;
    std::vector<std::string> underscoreFiles;
  };
  const Case cases[] = {
      {"banner.dat", "> Internet hatasi yuzunden yeni bannerlar alinamadi (", {}},
      {"makine.jpg",
       "> Internet hatasi yuzunden banner resmi indirilemedi (",
       {"_banner.dat", "_yazkampanyasi.gif"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    prepare(std::string("update-404-") + c.missing);
    copyDemoBanners(folder);
    std::string old = fileBytes(bannerFolder + "banner.dat");
    serveUpdateSet();
    ASSERT_TRUE(DeleteFileA((root + "\\" + c.missing).c_str()));

    std::string log = runUntil(c.stopLine);
    EXPECT_TRUE(inOrder(log, {std::string("/banners/") + c.missing + " (", "> 404 (",
                              "> HTTP return kodu \"200\" degil!!!", c.stopLine}));
    log = logOnceTheSetStays();
    EXPECT_EQ(std::string::npos, log.find(SWAPPED));
    EXPECT_EQ(1u, occurrences(log, LOADED)) << "the set in use stays";
    EXPECT_EQ(old, fileBytes(bannerFolder + "banner.dat"));
    std::vector<std::string> underscore;
    for (const std::string& name : namesIn(bannerFolder)) {
      if (name[0] == '_') underscore.push_back(name);
    }
    EXPECT_EQ(c.underscoreFiles, underscore);
    run.stop();
    server.stop();
  }
}

TEST_F(BannerUpdate, LinesThatCannotBeUsedFetchNothingAndNamesLeavingTheFolderAreRefused) {
  prepare("update-bad-lines");
  copyDemoBanners(folder);
  std::string old = fileBytes(bannerFolder + "banner.dat");
  ASSERT_TRUE(writeFile(root + "\\banner.dat",
                        "2006-07-01\r\n"
                        "eksik.gif\r\n"
                        "..\\disari.gif http://ornek.com.tr/a 3000\r\n"
                        "../disari.gif http://ornek.com.tr/b 3000\r\n"
                        "C:disari.gif http://ornek.com.tr/c 3000\r\n"
                        "C:\\disari.gif http://ornek.com.tr/d 3000\r\n"));
  std::string log = runUntil("> Hic banner tanimi okunamadi!!! (");
  EXPECT_TRUE(inOrder(log, {"> indirilen Banner tanim satiri hatali-> ", "> eksik.gif ("}));
  EXPECT_EQ(4u,
            occurrences(
                log,
                "> indirilen Banner tanim satirindaki resim adi duz bir dosya adi degil, bu satir "
                "kullanilmiyor: ("));
  EXPECT_EQ(std::string::npos, log.find("> Indirilecek resim"));
  EXPECT_EQ(1u, occurrences(server.requests(), "\n")) << "only banner.dat:\n" << server.requests();
  EXPECT_FALSE(exists(folder + "\\disari.gif"));
  EXPECT_FALSE(exists(folder + "\\_disari.gif"));
  EXPECT_EQ(old, fileBytes(bannerFolder + "banner.dat"));
  EXPECT_EQ(1u, occurrences(logOnceTheSetStays(), LOADED));
}

TEST_F(BannerUpdate, AFailureWhileMovingTheThirdOfFiveFilesLeavesTwoMovedAndNoReload) {
  prepare("update-swap-failure");
  copyDemoBanners(folder);
  std::string from = exeFolder() + "\\demo-banner\\";
  for (const char* name : {"a.gif", "b.gif", "c.gif", "d.gif"}) {
    ASSERT_TRUE(CopyFileA((from + "kitap1.gif").c_str(), (root + "\\" + name).c_str(), FALSE));
  }
  ASSERT_TRUE(
      writeFile(root + "\\banner.dat",
                "2006-07-01\r\n"
                "a.gif http://ornek.com.tr/a 3000\r\nb.gif http://ornek.com.tr/b 3000\r\n"
                "c.gif http://ornek.com.tr/c 3000\r\nd.gif http://ornek.com.tr/d 3000\r\n"));
  // The listing gives _a.gif, _b.gif, _banner.dat, _c.gif, _d.gif: the third one's target is
  // held open by another program (readable, not deletable), so it cannot be replaced.
  HANDLE held = CreateFileA((bannerFolder + "banner.dat").c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);

  std::string log = runUntil("> Dosya silinemedi!!!! (");
  EXPECT_TRUE(waitForLogText(folder, "> hatakodu: 32 (", 5000, log)) << log;
  EXPECT_TRUE(inOrder(
      log,
      {"> 4 banner resmi indirildi (", "> Su sekilde yer degistirilecek:", "\\_a.gif (",
       "\\a.gif (", "> Su sekilde yer degistirilecek:", "\\_b.gif (",
       "> Su sekilde yer degistirilecek:", "\\_banner.dat (",
       "> Hedef dosya zaten var, o siliniyor", "> Dosya silinemedi!!!! (", "> hatakodu: 32 ("}));
  log = logOnceTheSetStays();
  EXPECT_EQ(std::string::npos, log.find(SWAPPED));
  EXPECT_EQ(1u, occurrences(log, LOADED)) << "no reload";
  CloseHandle(held);
  EXPECT_EQ(
      (std::vector<std::string>{"_banner.dat", "_c.gif", "_d.gif", "a.gif", "aglar.gif", "b.gif",
                                "banner.dat", "egitimseti.jpg", "kitap1.gif", "tipsozluk.jpg"}),
      namesIn(bannerFolder));
}

TEST_F(BannerUpdate, ADownloadLargerThanAnyBannerIsStoppedAndRemoved) {
  prepare("update-size-limit");
  copyDemoBanners(folder);
  ASSERT_TRUE(
      writeFile(root + "\\banner.dat", "2006-07-01\r\nsonsuz.gif http://ornek.com.tr/a 3000\r\n"));
  ASSERT_TRUE(writeFile(root + "\\sonsuz.gif.endless", ""));  // sent without end
  std::string log = runUntil("> Internet hatasi yuzunden banner resmi indirilemedi (");
  EXPECT_TRUE(inOrder(
      log, {"> Indirilecek resim -> sonsuz.gif (", "\\banner\\_sonsuz.gif (",
            "> Indirilen dosya 5 MB sinirini asti, indirme durduruldu; yarim dosya siliniyor (",
            "> Internet hatasi yuzunden banner resmi indirilemedi ("}));
  EXPECT_FALSE(exists(bannerFolder + "_sonsuz.gif"));
  EXPECT_EQ(1u, occurrences(logOnceTheSetStays(), LOADED));
  EXPECT_TRUE(IsWindow(run.probe.main));
}

TEST_F(BannerUpdate, ClosingTheProgramDuringADownloadEndsItAtOnce) {
  prepare("update-closing");
  copyDemoBanners(folder);
  ASSERT_TRUE(writeFile(root + "\\banner.dat.slow", ""));  // headers, then nothing for a minute
  runUntil("\\banner\\_banner.dat (");                     // the transfer has begun
  DWORD started = GetTickCount();
  EXPECT_EQ(0u, run.stop());
  EXPECT_LT(GetTickCount() - started, 10000u);
  EXPECT_EQ(std::string::npos, logOf(folder).find(SWAPPED));
}
