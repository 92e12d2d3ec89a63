// One update at a time: the timer step only looks at the clock, so a start that comes while an
// update is still downloading must start nothing. The program then ends with that update still
// running, as a user closing it mid-download would: the thread is not waited for.
#include <gtest/gtest.h>

#include "Banner.h"
#include "Logger.h"
#include "bannerServer.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

std::string theLog() {
  std::string bytes;
  readFile(exeFolder() + "\\lugatix.log", bytes);
  return bytes;
}

}  // namespace

TEST(BannerUpdateThread, AStartWhileAnUpdateIsRunningStartsNoSecondOne) {
  std::string root = freshFolder("slow-server");
  ASSERT_TRUE(writeFile(root + "\\banner.dat.slow", ""));  // headers, then nothing for a minute
  BannerServer server;
  ASSERT_TRUE(server.start(root));
  ProxyThrough proxy(server);
  removeTree(exeFolder() + "\\banner");

  gLogger = new Logger();  // never deleted: as in the program, the update thread may still log
  gBanner.start();
  gBanner.startUpdate();
  ASSERT_TRUE(waitUntil([] { return theLog().find("\\banner\\_banner.dat (") != std::string::npos; }, 20000))
      << theLog();
  gBanner.startUpdate();  // the first one is still waiting for the data

  std::string log = theLog();
  EXPECT_NE(std::string::npos,
            log.find("> Onceki banner guncellemesi hala suruyor, yenisi baslatilmadi (bannerUpdate:"))
      << log;
  EXPECT_EQ(1u, occurrences(log, "> Simdi server dan yeni bannerlar alinacak..."));
  EXPECT_EQ(1u, occurrences(server.requests(), "\n"));
}
