// The file tests and the start-up system report.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Logger.h"
#include "childProcess.h"
#include "testFiles.h"
#include "tools.h"

TEST(FileTests, TellFilesFromFoldersAndMissingPaths) {
  std::string folder = freshFolder("file-tests");
  std::string file = folder + "\\router.gif";
  ASSERT_TRUE(writeFile(file, "GIF89a"));
  std::string subfolder = folder + "\\router.LINK";
  ASSERT_TRUE(CreateDirectoryA(subfolder.c_str(), nullptr));
  std::string missing = folder + "\\yok.txt";

  EXPECT_TRUE(fileExists(toWide(file).c_str()));
  EXPECT_FALSE(fileExists(toWide(subfolder).c_str()));
  EXPECT_FALSE(fileExists(toWide(missing).c_str()));
  EXPECT_FALSE(fileExists(L""));

  EXPECT_TRUE(directoryExists(toWide(folder).c_str()));
  EXPECT_TRUE(directoryExists(toWide(subfolder).c_str()));
  EXPECT_FALSE(directoryExists(toWide(file).c_str()));
  EXPECT_FALSE(directoryExists(toWide(missing).c_str()));
}

TEST(FileTests, AFileHeldOpenByAnotherStillExists) {
  std::string folder = freshFolder("file-held");
  std::string file = folder + "\\banner.dat";
  ASSERT_TRUE(writeFile(file, "x"));
  HANDLE held = CreateFileA(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  EXPECT_TRUE(fileExists(toWide(file).c_str()));
  CloseHandle(held);
}

TEST(SystemReport, LogsFileVersionMemoryAndDiskInOrder) {
  gLogger = new Logger();
  logSystemReport();
  std::string bytes;
  std::vector<std::string> lines;
  ASSERT_TRUE(readFile(exeFolder() + "\\lugatix.log", bytes));
  delete gLogger;
  gLogger = nullptr;
  ASSERT_TRUE(splitCrLfLines(bytes, lines));
  ASSERT_EQ(5u, lines.size()) << bytes;

  std::vector<LogLine> report(5);
  for (size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(parseLogLine(lines[i], report[i])) << lines[i];
    EXPECT_EQ(0u, report[i].location.find("tools:")) << report[i].location;
  }
  EXPECT_EQ("Calistirilan dosya adi:", report[0].text);
  EXPECT_EQ(exePath(), report[1].text);
  // This program carries the executable's version block.
  EXPECT_EQ("Versiyon bilgisi: 2, 0, 5, 148", report[2].text);

  MEMORYSTATUS memory;
  memory.dwLength = sizeof memory;
  GlobalMemoryStatus(&memory);
  EXPECT_EQ("Makinanin hafizasi: " + std::to_string(memory.dwTotalPhys / 1024) + "k",
            report[3].text);

  ULARGE_INTEGER freeBytes;
  ASSERT_TRUE(GetDiskFreeSpaceExA("C:\\", nullptr, nullptr, &freeBytes));
  const std::string prefix = "Diskteki bos yer: ";
  ASSERT_EQ(0u, report[4].text.find(prefix));
  ASSERT_EQ('k', report[4].text.back());
  unsigned long long reported =
      std::strtoull(report[4].text.substr(prefix.size()).c_str(), nullptr, 10);
  unsigned long long expected = freeBytes.QuadPart / 1024;
  // Other programs write to the disk meanwhile: within 64 MiB.
  EXPECT_LT(reported > expected ? reported - expected : expected - reported, 65536ull)
      << reported << " KiB reported, " << expected << " KiB free";
}
