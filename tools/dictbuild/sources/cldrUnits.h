// The names of measurement units in the Unicode CLDR's locale files (common/main/en.xml and tr.xml,
// LDML): under <units>, <unitLength type="long"> holds a <unit type="length-meter"> for each unit
// with its <displayName> and its <unitPattern count="one|other">, "{0} meter". English and Turkish
// are paired by the unit's type, as catalogue entries whose message is the English singular and
// plural and whose translation the Turkish ones (a unit's name with its number taken off).
#pragma once

#include <string>
#include <vector>

#include "sources/moCatalogue.h"

// The long unit names of one locale's file, by unit type: the name of the "one" pattern and of
// the "other" pattern without their "{0}", each the display name when the pattern is missing.
// Patterns of a grammatical case or an alternative (case="...", alt="...") are left out. False
// with the reason when the file has no long unit names.
struct CldrUnitName {
  std::string type;   // "length-meter"
  std::string one;    // "meter"
  std::string other;  // "meters"
};
bool readCldrUnitNames(const std::string& xml, std::vector<CldrUnitName>& names, std::string& error);

// The units both files name, as entries: context the unit type, id and idPlural the English
// names, translations the Turkish ones. False with the reason when either file has no units.
bool readCldrUnits(const std::string& englishXml, const std::string& turkishXml,
                   std::vector<CatalogueEntry>& entries, std::string& error);
