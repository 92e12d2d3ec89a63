// The ceiling: a reference term's English in the messages, and an accepted translation beside it.
#include "glossary/termCeiling.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictbuildTestSupport.h"
#include "glossary/glossary.h"

namespace {

// Splits text as the ceiling command does. The flag tells ceilingWords whether the text is
// Turkish.
std::vector<std::string> words(const std::string& utf8, bool turkish) {
  std::vector<std::string> out;
  ceilingWords(utf8, turkish, out);
  return out;
}

// Only the term's last word may appear as a plural ("supplies", "boxes", "resistors'"). The words
// before it must match exactly and in order, and a term inside a longer word is not found.
TEST(TermCeiling, FindsTheEnglishTermAsWholeWordsItsLastAlsoAsAPlural) {
  const struct {
    const char* message;
    const char* term;
    bool found;
  } cases[] = {
      {"Resistor value", "resistor", true},
      {"Add &Resistors", "resistor", true},
      {"Two boxes", "box", true},
      {"All batteries", "battery", true},
      {"Power supply unit", "power supply", true},
      {"Power supplies", "power supply", true},
      {"Supply power", "power supply", false},
      {"Resistors' colours", "resistor", true},
      {"Photoresistor", "resistor", false},
      {"Resistorial", "resistor", false},
      {"Powers supply", "power supply", false},
      {u8"Gear → gear train", "gear train", true},
      {"", "resistor", false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> message = words(c.message, false), term = words(c.term, false);
    bool found = false;
    // Every start position is tried, so an empty message, which has no positions, is never a
    // match.
    for (std::size_t at = 0; at < message.size(); ++at) found = found || englishTermAt(message, at, term);
    EXPECT_EQ(c.found, found) << c.message << " / " << c.term;
  }
}

// The last word may take endings, including a changed final consonant ("direnci", "kaynağı"). A
// longer word such as "Telefon" or "Dirençsiz" does not match, and capitals match because both
// sides are split as Turkish.
TEST(TermCeiling, FindsTheTurkishTranslationWithTheEndingsOfItsLastWord) {
  const struct {
    const char* translation;
    const char* accepted;
    bool found;
  } cases[] = {
      {u8"Direnç değeri", u8"direnç", true},
      {u8"Direnci seçin", u8"direnç", true},
      {u8"Dirençler", u8"direnç", true},
      {u8"Güç kaynağı", u8"güç kaynağı", true},
      {u8"Güç kaynağının gerilimi", u8"güç kaynağı", true},
      {u8"Kaynağı aç", u8"kaynak", true},
      {u8"Güç kaynağı", u8"kaynak", true},
      {u8"Kaynak güç", u8"güç kaynağı", false},
      {u8"Telefon", u8"tel", false},
      {u8"Dirençsiz devre", u8"direnç", false},
      {u8"GÜÇ KAYNAĞI", u8"güç kaynağı", true},
      {"", u8"direnç", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.found, holdsTurkish(words(c.translation, true), words(c.accepted, true)))
        << c.translation << " / " << c.accepted;
  }
}

// Accepted translations are in code page 1254, while the entries are UTF-8. The sightings follow
// the reference order: resistor appears as a plural with "Dirençleri" beside it. Power supply has
// only "Besleme". Gear is paired through the plural entry's "%d dişli". Weld appears nowhere, so
// both vectors are 1, ?, 1, 0.
TEST(TermCeiling, MarksTheTermsOfTheMessagesAndThoseWithTheirTranslationBeside) {
  // Accepted translations in code page 1254, as readReference gives them.
  std::vector<ReferenceTerm> reference = {
      {"resistor", {"diren\xE7"}, "elek.", "tune"},
      {"power supply", {"g\xFC\xE7 kayna\xF0\xFD"}, "elek.", "tune"},
      {"gear", {"di\xFEli"}, "mak.", "tune"},
      {"weld", {"kaynak"}, "mak.", "tune"},
  };
  // The third entry has a singular and a plural English id and one translation per plural form.
  std::vector<CatalogueEntry> entries(3);
  entries[0].id = "Remove the resistors";
  entries[0].translations = {u8"Dirençleri kaldır"};
  entries[1].id = "Power supply";
  entries[1].translations = {u8"Besleme"};
  entries[2].id = "%d gear";
  entries[2].idPlural = "%d gears";
  entries[2].translations = {u8"%d parça", u8"%d dişli"};
  CeilingTerms prepared;
  prepareCeilingTerms(reference, prepared);
  CeilingSightings sightings;
  findCeilingTerms(prepared, entries, sightings);
  EXPECT_EQ((std::vector<char>{1, 1, 1, 0}), sightings.english);
  EXPECT_EQ((std::vector<char>{1, 0, 1, 0}), sightings.paired);
}

// Every source gets a cache folder, but only kicad has a catalogue. Capacitor is left
// untranslated, so it shows up without an accepted translation. Gear wheel is only in the extra
// folder, and lathe belongs to the report half, so --half tune leaves it out.
TEST(TermCeiling, TheCommandCountsTheCacheAndEachExtraFolderByField) {
  TempFolder folder;
  std::string cache = folder.file("cache"), extra = folder.file("extra");
  std::filesystem::create_directories(extra);
  for (const GlossarySource& source : GLOSSARY_SOURCES) {
    std::filesystem::create_directories(cache + "/" + source.package);
  }
  writeFile(cache + "/kicad/kicad.po", poCatalogue({{"Resistor", u8"Direnç"}, {"Capacitor", "Capacitor"}}));
  writeFile(extra + "/help.po", poCatalogue({{"The gear wheel", u8"Dişli çark"}}));
  std::string reference = folder.file("reference.tsv");
  writeFile(reference, u8"resistor\tdirenç\telek.\ttune\n"
                       u8"capacitor\tkondansatör\telek.\ttune\n"
                       u8"gear wheel\tdişli çark\tmak.\ttune\n"
                       u8"lathe\ttorna\tmak.\treport\n");

  ToolRun cacheOnly = runTool({"ceiling", reference, cache, "--half", "tune"});
  ASSERT_EQ(0, cacheOnly.exitCode) << cacheOnly.err;
  EXPECT_NE(std::string::npos, cacheOnly.out.find("no accepted translation beside it: capacitor (elek.)"));
  EXPECT_NE(std::string::npos, cacheOnly.out.find("in no message: gear wheel (mak.)"));
  EXPECT_EQ(std::string::npos, cacheOnly.out.find("lathe"));
  EXPECT_NE(std::string::npos, cacheOnly.out.find("English in a message 2 of 3 reference terms"));

  // The extra folder adds gear wheel with its translation, which gives 3 of 3 in English and 2
  // paired (resistor, gear wheel), that is 66.7 %.
  ToolRun withExtra = runTool({"ceiling", reference, cache, "--half", "tune", "--extra", extra});
  ASSERT_EQ(0, withExtra.exitCode) << withExtra.err;
  EXPECT_NE(std::string::npos, withExtra.out.find(extra + ": 1 entries; terms new in it: 1 in English, 1 with"));
  EXPECT_NE(std::string::npos, withExtra.out.find("English in a message 3 of 3 reference terms (100.0 %), "
                                                  "with an accepted translation in the same message 2 (66.7 %)"));

  // A missing extra folder exits with 1. An unknown half, or --extra given to quality, exits with
  // 2.
  EXPECT_EQ(1, runTool({"ceiling", reference, cache, "--extra", folder.file("missing")}).exitCode);
  EXPECT_EQ(2, runTool({"ceiling", reference, cache, "--half", "all"}).exitCode);
  EXPECT_EQ(2, runTool({"quality", reference, cache, "--extra", extra}).exitCode);
}

}  // namespace
