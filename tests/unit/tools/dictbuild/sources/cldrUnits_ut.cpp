/*
 * Tests readCldrUnits, which takes the English and Turkish CLDR locale XML texts and pairs, by
 * type, the units listed under long unit names in both files. Each pair becomes a CatalogueEntry
 * with the type as context, the English singular and plural as id and idPlural, and the Turkish
 * names as translations. localeFile and unit build minimal locale files around the given unit
 * elements. A second test requires failure, with the broken file's name in the error, when a file
 * has no usable long unit section or leaves a unit unclosed.
 */
#include "sources/cldrUnits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A locale file with long and short unit names, as CLDR's common/main/*.xml lays them out.
std::string localeFile(const std::string& longUnits, const std::string& shortUnits = std::string()) {
  // The long section opens with a compoundUnit, which must not produce an entry. The short section
  // follows and stays empty unless shortUnits is given.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<ldml>\n\t<units>\n"
         "\t\t<unitLength type=\"long\">\n"
         "\t\t\t<compoundUnit type=\"10p3\">\n\t\t\t\t<unitPrefixPattern>kilo{0}</unitPrefixPattern>\n"
         "\t\t\t</compoundUnit>\n" +
         longUnits + "\t\t</unitLength>\n\t\t<unitLength type=\"short\">\n" + shortUnits +
         "\t\t</unitLength>\n\t</units>\n</ldml>\n";
}

std::string unit(const std::string& type, const std::string& inside) {
  return "\t\t\t<unit type=\"" + type + "\">\n" + inside + "\t\t\t</unit>\n";
}

// Meter has a display name plus one, other and per-unit patterns. Joule has only a display name
// and watt only patterns. Grain is missing from the Turkish file, degree carries an &amp; entity,
// and foot appears here only in the short section.
const std::string ENGLISH = localeFile(
    unit("length-meter",
         "<displayName>meters</displayName>\n<unitPattern count=\"one\">{0} meter</unitPattern>\n"
         "<unitPattern count=\"other\">{0} meters</unitPattern>\n"
         "<perUnitPattern>{0} per meter</perUnitPattern>\n") +
        unit("energy-joule", "<displayName>joules</displayName>\n") +
        unit("power-watt", "<unitPattern count=\"one\">{0} watt</unitPattern>\n"
                           "<unitPattern count=\"other\">{0} watts</unitPattern>\n") +
        unit("mass-grain", "<unitPattern count=\"one\">{0} grain</unitPattern>\n") +
        unit("angle-degree", "<unitPattern count=\"one\">{0} degree &amp; more</unitPattern>\n"),
    unit("length-foot", "<unitPattern count=\"one\">{0} ft</unitPattern>\n"));

// The accusative meter pattern comes before the plain ones and must be skipped. Watt's patterns
// put a UTF-8 no-break space between "{0}" and the name, and it must not reach the translation.
const std::string TURKISH = localeFile(
    unit("length-meter",
         "<displayName>metre</displayName>\n"
         "<unitPattern count=\"one\" case=\"accusative\">{0} metreyi</unitPattern>\n"
         "<unitPattern count=\"one\">{0} metre</unitPattern>\n"
         "<unitPattern count=\"other\">{0} metre</unitPattern>\n") +
        unit("energy-joule", "<displayName>jul</displayName>\n") +
        unit("power-watt", "<unitPattern count=\"one\">{0}\xC2\xA0vat</unitPattern>\n"
                           "<unitPattern count=\"other\">{0}\xC2\xA0vat</unitPattern>\n") +
        unit("angle-degree", "<unitPattern count=\"one\">{0} derece</unitPattern>\n") +
        unit("length-foot", "<unitPattern count=\"one\">{0} fit</unitPattern>\n"));

struct UnitCase {
  const char* type;
  const char* id;
  const char* idPlural;
  std::vector<std::string> translations;
};

// Paired by type: the "one" and "other" names, the display name without patterns, a case's
// pattern left out, a no-break space and an entity resolved; a unit that one file lacks (grain)
// or that only a short name has (foot) is none.
TEST(CldrUnits, PairsTheLongNamesOfBothFilesByType) {
  // Entries follow the files' unit order, with grain and foot dropped. Meter's patterns win over
  // its display name "meters", giving "meter"/"meters". Joule has no patterns, so its display name
  // becomes the id with an empty plural. "{0} " is stripped from each pattern.
  const UnitCase cases[] = {
      {"length-meter", "meter", "meters", {"metre", "metre"}},
      {"energy-joule", "joules", "", {"jul"}},
      {"power-watt", "watt", "watts", {"vat", "vat"}},
      {"angle-degree", "degree & more", "", {"derece"}},
  };
  std::vector<CatalogueEntry> entries;
  std::string error;
  ASSERT_TRUE(readCldrUnits(ENGLISH, TURKISH, entries, error)) << error;
  ASSERT_EQ(std::size(cases), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(cases[i].type);
    EXPECT_EQ(cases[i].type, entries[i].context);
    EXPECT_EQ(cases[i].id, entries[i].id);
    EXPECT_EQ(cases[i].idPlural, entries[i].idPlural);
    EXPECT_EQ(cases[i].translations, entries[i].translations);
  }
}

TEST(CldrUnits, RefusesFilesWithoutLongUnitNames) {
  // There are three broken files: one with only short names, one whose long section holds no unit,
  // and one whose unit element is never closed.
  const std::string withoutLength = "<ldml><units><unitLength type=\"short\">" +
                                    unit("length-meter", "<displayName>m</displayName>") +
                                    "</unitLength></units></ldml>";
  const std::string unclosed = "<ldml><units><unitLength type=\"long\"><unit type=\"length-meter\">"
                               "<displayName>m</displayName></unitLength></units></ldml>";
  // Each broken file is tried in each position, and the error must name tr.xml or en.xml,
  // whichever side was broken.
  for (const std::string& broken : {withoutLength, localeFile(""), unclosed}) {
    std::vector<CatalogueEntry> entries;
    std::string error;
    EXPECT_FALSE(readCldrUnits(ENGLISH, broken, entries, error)) << broken;
    EXPECT_NE(std::string::npos, error.find("tr.xml")) << error;
    EXPECT_FALSE(readCldrUnits(broken, TURKISH, entries, error)) << broken;
    EXPECT_NE(std::string::npos, error.find("en.xml")) << error;
  }
}

}  // namespace
