// Inflected words handed over to the real lugatix.exe, with Debian's Hunspell dictionaries
// beside it: a second start's word, a paste and Enter land on the headword the word is a form
// of; typing letter by letter lands as it always did; without the dictionaries nothing changes.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "childProcess.h"
#include "dictionaryFixture.h"
#include "programRun.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

const std::vector<FixtureRow> ENGLISH_ROWS = {
    {"computer", "bilgisayar"}, {"transistor", "transistör"}, {"transit", "geçiş"}};
const std::vector<FixtureRow> TURKISH_ROWS = {
    {"direnç", "resistance"}, {"dirençsiz", "without resistance"}, {"ölçmek", "to measure"},
    {"ölçü", "measure"},      {"ölçüt", "criterion"},              {"kitap", "book"},
    {"kitaplık", "bookcase"}, {"kitapçı", "bookseller"}};

std::string preparedFolder(const std::string& name, bool withDictionaries) {
  std::string folder = freshFolder(name);
  EXPECT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
  writeFixtureDictionary(folder + "\\dict.db", ENGLISH_ROWS, TURKISH_ROWS);
  if (withDictionaries) copyHunspellDictionaries(folder);
  return folder;
}

// The box, the list's row and the entry all show headword.
bool landedOn(const MainWindowProbe& probe, const std::string& box, const std::string& headword) {
  return controlText(probe.searchBox) == box && selectedRow(probe.list) == headword &&
         displayStartsWith(probe, headword);
}

std::string shown(const MainWindowProbe& probe) {
  return "the box shows \"" + controlText(probe.searchBox) + "\", the list \"" +
         selectedRow(probe.list) + "\"";
}

// One running lugatix.exe for the suite, its dictionaries loaded.
class InflectedWord : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = preparedFolder("inflected-word", true);
    ASSERT_TRUE(program.start(folder));
    std::string log;
    ASSERT_TRUE(waitForLogText(folder, STEMMERS_LOADED_LINE, 60000, log)) << log;
  }
  static void TearDownTestSuite() { program.stop(); }

  void SetUp() override {
    ASSERT_TRUE(IsWindow(program.probe.main)) << "lugatix.exe is no longer running";
  }

  void startOver(bool english) { ::startOver(probe(), english); }

  static const MainWindowProbe& probe() { return program.probe; }

  static std::string folder;
  static RunningProgram program;
};
std::string InflectedWord::folder;
RunningProgram InflectedWord::program;

TEST_F(InflectedWord, ASecondStartsWordLandsOnItsHeadword) {
  handOver(folder, "TRdirençlerin");
  EXPECT_TRUE(waitUntil([&] { return landedOn(probe(), "direnç", "direnç"); }, 5000)) << shown(probe());
  EXPECT_TRUE(isChecked(probe().tr2enButton));
  // The history holds the headword, not the word handed over.
  std::vector<std::string> history = comboItems(probe().searchBox);
  ASSERT_FALSE(history.empty());
  EXPECT_EQ("direnç", history[0]);
  for (const std::string& item : history) EXPECT_NE("dirençlerin", item);
  EXPECT_NE(std::string::npos,
            logOf(folder).find("> Cekimli kelime \"dirençlerin\" icin madde basi bulundu: \"direnç\" ("));

  handOver(folder, "ENtransistors");
  EXPECT_TRUE(waitUntil([&] { return landedOn(probe(), "transistor", "transistor"); }, 5000))
      << shown(probe());
  EXPECT_TRUE(isChecked(probe().en2trButton));
}

TEST_F(InflectedWord, APastedVerbLandsOnItsInfinitive) {
  startOver(false);
  ASSERT_TRUE(setClipboardText(std::string("ölçüyoruz")));
  clickAt(centreOf(probe().pasteButton));
  EXPECT_TRUE(waitUntil([&] { return landedOn(probe(), "ölçmek", "ölçmek"); }, 5000)) << shown(probe());
}

TEST_F(InflectedWord, ADoubleCopyTakesTheDirectionWhereTheWordIsAnInflectedForm) {
  startOver(true);
  // No letter only Turkish has, no headword in either table: the Turkish table has its stem.
  ASSERT_TRUE(setClipboardText(std::string("dirençlerin")));
  Sleep(100);
  ASSERT_TRUE(setClipboardText(std::string("dirençlerin")));
  EXPECT_TRUE(waitUntil([&] { return landedOn(probe(), "direnç", "direnç"); }, 5000)) << shown(probe());
  EXPECT_TRUE(isChecked(probe().tr2enButton));
  Sleep(700);  // the pair is over
}

TEST_F(InflectedWord, TypingLandsAsBeforeAndEnterFindsTheHeadword) {
  // Letter by letter the list lands on the first headword not below the typed text, also when
  // the text is an inflected word.
  startOver(false);
  typeText("kitapl");
  EXPECT_TRUE(waitUntil([&] { return landedOn(probe(), "kitapl", "kitaplık"); }, 5000)) << shown(probe());
  typeText("ar");
  EXPECT_TRUE(waitUntil([&] { return landedOn(probe(), "kitaplar", "kitaplık"); }, 5000))
      << shown(probe());
  // Enter hands the typed word over whole.
  pressKey(VK_RETURN);
  EXPECT_TRUE(waitUntil([&] { return landedOn(probe(), "kitap", "kitap"); }, 5000)) << shown(probe());
  // A headword itself stays as it is. The space after it shows when Enter has been taken: the
  // word handed over is trimmed, and the box then holds it without the space.
  startOver(false);
  typeText("kitaplık ");
  ASSERT_TRUE(waitUntil([&] { return controlText(probe().searchBox) == "kitaplık "; }, 5000))
      << shown(probe());
  pressKey(VK_RETURN);
  EXPECT_TRUE(waitUntil([&] { return landedOn(probe(), "kitaplık", "kitaplık"); }, 5000))
      << shown(probe());
}

TEST(InflectedWordWithoutDictionaries, HandOversLandAsTypedText) {
  std::string folder = preparedFolder("inflected-word-none", false);
  RunningProgram program;
  ASSERT_TRUE(program.start(folder));
  std::string log;
  EXPECT_TRUE(waitForLogText(folder, "> Hunspell sozlukleri yuklenemedi, cekimli kelimeler aranmayacak (",
                            30000, log)) << log;
  EXPECT_NE(std::string::npos, log.find("> Hunspell sozlugu bulunamadi: ("));
  EXPECT_NE(std::string::npos, log.find("\\inflected-word-none\\hunspell\\tr_TR.aff ("));
  handOver(folder, "TRdirençlerin");
  EXPECT_TRUE(waitUntil([&] { return landedOn(program.probe, "dirençlerin", "dirençsiz"); }, 5000))
      << shown(program.probe);
  EXPECT_EQ(std::string::npos, logOf(folder).find("Cekimli kelime"));
  EXPECT_EQ(0u, program.stop());
}

}  // namespace
