/*
 * Pulls long unit names out of CLDR LDML text by plain string search rather than XML parsing.
 * readCldrUnitNames finds the first long unitLength block and walks each unit inside it. It reads
 * the display name and the one and other patterns with elementText and takes the number off with
 * withoutNumber. readCldrUnits runs this on both files, indexes the Turkish names by type and
 * makes one entry for each English unit whose type the Turkish file also has.
 */
#include "sources/cldrUnits.h"

#include <map>

namespace {

// The text of an element, its XML entities resolved.
std::string withoutEntities(const std::string& text) {
  // Only these five entities are resolved, each just once, so &amp;lt; gives &lt;; any other & is
  // copied as it stands.
  static const std::pair<const char*, char> ENTITIES[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    bool replaced = false;
    if (text[at] == '&') {
      for (const auto& entity : ENTITIES) {
        std::size_t length = std::char_traits<char>::length(entity.first);
        if (text.compare(at, length, entity.first) == 0) {
          out += entity.second;
          at += length;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[at++];
  }
  return out;
}

// The text between open (a whole start tag) and the next "<" inside [from, to), or false.
bool elementText(const std::string& xml, std::size_t from, std::size_t to, const std::string& open,
                 std::string& text) {
  std::size_t start = xml.find(open, from);
  // A tag found past the unit's end belongs to a later unit, so it counts as absent.
  if (start == std::string::npos || start >= to) return false;
  start += open.size();
  std::size_t end = xml.find('<', start);
  if (end == std::string::npos || end > to) return false;
  text = withoutEntities(xml.substr(start, end - start));
  return true;
}

// A pattern's name: "{0}" and the blanks around it taken off, a no-break space (U+00A0) too,
// which CLDR puts between a number and its unit in some languages.
std::string withoutNumber(std::string pattern) {
  // Only the first {0} is removed, and blanks are trimmed only at the ends: "{0} meter" gives
  // "meter".
  std::size_t place = pattern.find("{0}");
  if (place != std::string::npos) pattern.erase(place, 3);
  auto isBlank = [&](std::size_t at, std::size_t& length) {
    if (pattern[at] == ' ') return length = 1, true;
    if (pattern.compare(at, 2, "\xC2\xA0") == 0) return length = 2, true;
    return false;
  };
  std::size_t length = 0;
  while (!pattern.empty() && isBlank(0, length)) pattern.erase(0, length);
  while (!pattern.empty()) {
    if (pattern.back() == ' ') {
      pattern.pop_back();
    } else if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, "\xC2\xA0") == 0) {
      pattern.erase(pattern.size() - 2);
    } else {
      break;
    }
  }
  return pattern;
}

}  // namespace

bool readCldrUnitNames(const std::string& xml, std::vector<CldrUnitName>& names, std::string& error) {
  names.clear();
  const std::string lengthOpen = "<unitLength type=\"long\">";
  std::size_t from = xml.find(lengthOpen);
  // to stays npos when the block is missing and also when it is unclosed; both cases give the same
  // error.
  std::size_t to = from == std::string::npos ? std::string::npos : xml.find("</unitLength>", from);
  if (to == std::string::npos) {
    error = "no long unit names (<unitLength type=\"long\">)";
    return false;
  }
  const std::string unitOpen = "<unit type=\"";
  for (std::size_t at = xml.find(unitOpen, from); at != std::string::npos && at < to;
       at = xml.find(unitOpen, at)) {
    std::size_t typeEnd = xml.find('"', at + unitOpen.size());
    std::size_t unitEnd = xml.find("</unit>", at);
    if (typeEnd == std::string::npos || unitEnd == std::string::npos || unitEnd > to) {
      error = "an unclosed <unit> at byte " + std::to_string(at);
      return false;
    }
    CldrUnitName name;
    name.type = xml.substr(at + unitOpen.size(), typeEnd - at - unitOpen.size());
    std::string display, one, other;
    // display stays empty when there is no display name, so a missing pattern then yields an empty
    // name.
    elementText(xml, at, unitEnd, "<displayName>", display);
    name.one = elementText(xml, at, unitEnd, "<unitPattern count=\"one\">", one) ? withoutNumber(one)
                                                                                 : display;
    name.other = elementText(xml, at, unitEnd, "<unitPattern count=\"other\">", other)
                     ? withoutNumber(other)
                     : display;
    if (!name.one.empty() || !name.other.empty()) names.push_back(name);
    at = unitEnd;
  }
  if (names.empty()) {
    error = "no long unit names (<unit type=...>)";
    return false;
  }
  return true;
}

bool readCldrUnits(const std::string& englishXml, const std::string& turkishXml,
                   std::vector<CatalogueEntry>& entries, std::string& error) {
  entries.clear();
  std::vector<CldrUnitName> english, turkish;
  if (!readCldrUnitNames(englishXml, english, error)) {
    error = "en.xml: " + error;
    return false;
  }
  if (!readCldrUnitNames(turkishXml, turkish, error)) {
    error = "tr.xml: " + error;
    return false;
  }
  std::map<std::string, const CldrUnitName*> turkishByType;
  // emplace keeps the first of any repeated type; the pointers stay valid because turkish is not
  // changed afterwards.
  for (const CldrUnitName& name : turkish) turkishByType.emplace(name.type, &name);
  for (const CldrUnitName& name : english) {
    auto found = turkishByType.find(name.type);
    if (found == turkishByType.end()) continue;
    CatalogueEntry entry;
    entry.context = name.type;
    // For English meter/meters this gives id meter, idPlural meters and two translations, the
    // Turkish one name then the other; equal English names keep only the Turkish one name.
    entry.id = name.one.empty() ? name.other : name.one;
    if (!name.one.empty() && name.other != name.one) entry.idPlural = name.other;
    entry.translations.push_back(found->second->one.empty() ? found->second->other : found->second->one);
    if (!entry.idPlural.empty()) entry.translations.push_back(found->second->other);
    entries.push_back(entry);
  }
  return true;
}
