// A translation catalogue from a package (any bytes): read as gettext's .mo and as .po text, each
// entry then through the glossary's term and translation rules. A refused catalogue says why;
// a read one has entries with ids; what the rules take is short and of their form.
#include <string>
#include <vector>

#include "fuzzSupport.h"
#include "glossary/glossary.h"
#include "sources/moCatalogue.h"
#include "sources/poCatalogue.h"

namespace {

void checkEntries(bool read, const std::vector<CatalogueEntry>& entries, const std::string& error) {
  fuzzCheck(read || !error.empty(), "a refused catalogue says why");
  if (!read) return;
  for (const CatalogueEntry& entry : entries) {
    fuzzCheck(!entry.id.empty(), "the header is no entry");
    std::string term, translation;
    if (termFromMessage(entry.id, term)) {
      fuzzCheck(!term.empty() && term.size() <= entry.id.size(), "a term is part of its message");
    }
    if (!entry.translations.empty() && translationFromMessage(entry.translations[0], translation)) {
      fuzzCheck(!translation.empty(), "a translation taken is a text");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<CatalogueEntry> entries;
  std::string error;
  bool read = readMoCatalogue(bytes, entries, error);
  checkEntries(read, entries, error);
  error.clear();
  read = readPoCatalogue(bytes, entries, error);
  checkEntries(read, entries, error);
  return 0;
}
