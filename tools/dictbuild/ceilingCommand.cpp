// ceiling: how many reference terms the catalogues could give at all, whatever derives them.
#include <algorithm>

#include "cli.h"
#include "commands.h"
#include "glossary/glossary.h"
#include "glossary/termCeiling.h"
#include "referenceTable.h"

namespace {

// One row of the report, summed over a field's reference terms or over every field for the total.
// Each reference term adds 1 to terms and its sighting values from CeilingSightings to english and
// paired.
struct CeilingCounts {
  long terms = 0;
  long english = 0;  // the English term stands in a message
  long paired = 0;   // and an accepted translation in that message's translation

  void add(const CeilingCounts& other) {
    terms += other.terms;
    english += other.english;
    paired += other.paired;
  }
};

// The widths 8, 6, 14 and 14 line up with the header that runCeilingCommand prints before the
// rows.
void printRow(std::FILE* out, const std::string& label, const CeilingCounts& counts) {
  printLabel(out, label, 8);
  std::fprintf(out, "%6ld", counts.terms);
  printShare(out, counts.english, counts.terms, 14);
  printShare(out, counts.paired, counts.terms, 14);
  std::fprintf(out, "\n");
}

// Scans one folder's catalogues; prints what it read and the terms it was the first to hold.
bool scanFolder(const std::string& folder, const CeilingTerms& prepared, CeilingSightings& sightings,
                std::FILE* out, std::FILE* err) {
  std::vector<CatalogueEntry> entries;
  std::string error;
  if (!readCatalogueFolder(folder, entries, error)) {
    // readCatalogueFolder may fail without an error text; the folder name then stands in the
    // message.
    std::fprintf(err, "dictbuild: %s\n", error.empty() ? (folder + ": no such folder").c_str() : error.c_str());
    return false;
  }
  // The counts are taken before findCeilingTerms marks this folder's sightings and again after it,
  // so the difference is the terms no earlier folder had marked. Example: 10 English sightings
  // before and 13 after prints 3.
  long english = std::count(sightings.english.begin(), sightings.english.end(), 1);
  long paired = std::count(sightings.paired.begin(), sightings.paired.end(), 1);
  findCeilingTerms(prepared, entries, sightings);
  std::fprintf(out, "%s: %zu entries; terms new in it: %ld in English, %ld with a translation\n",
               folder.c_str(), entries.size(),
               long(std::count(sightings.english.begin(), sightings.english.end(), 1)) - english,
               long(std::count(sightings.paired.begin(), sightings.paired.end(), 1)) - paired);
  return true;
}

}  // namespace

// Reads the reference terms of the half, prepares them once, then scans the glossary's package
// folders under cache followed by the --extra folders in the given order, sharing one
// CeilingSightings. Because each folder reports only the terms it is the first to hold, the folder
// order changes those per-folder lines but not the totals.
int runCeilingCommand(const std::string& referencePath, const std::string& cache,
                      const std::string& half, const std::vector<std::string>& extraFolders,
                      std::FILE* out, std::FILE* err) {
  std::vector<ReferenceTerm> terms;
  if (!readReferenceHalf(referencePath, half, terms, out, err)) return EXIT_FAILED;
  CeilingTerms prepared;
  prepareCeilingTerms(terms, prepared);
  CeilingSightings sightings;
  // One slot per reference term, so index t in sightings refers to terms[t]. Every slot starts at
  // 0 before any folder is scanned.
  sightings.english.assign(terms.size(), 0);
  sightings.paired.assign(terms.size(), 0);
  std::vector<std::string> folders;
  for (const GlossarySource& source : GLOSSARY_SOURCES) folders.push_back(cache + "/" + source.package);
  folders.insert(folders.end(), extraFolders.begin(), extraFolders.end());
  for (const std::string& folder : folders) {
    // The first folder that cannot be read ends the run with EXIT_FAILED; lines already printed
    // for earlier folders stay in out.
    if (!scanFolder(folder, prepared, sightings, out, err)) return EXIT_FAILED;
  }
  // Fields in the order the reference first names them.
  std::vector<std::pair<std::string, CeilingCounts>> fields;
  for (std::size_t t = 0; t < terms.size(); ++t) {
    CeilingCounts counts;
    counts.terms = 1;
    counts.english = sightings.english[t];
    counts.paired = sightings.paired[t];
    // The linear search keeps the fields in the order the reference first names them.
    auto field = std::find_if(fields.begin(), fields.end(),
                              [&](const auto& each) { return each.first == terms[t].field; });
    // A field seen for the first time gets a zeroed row at the end of the list.
    if (field == fields.end()) field = fields.insert(fields.end(), {terms[t].field, CeilingCounts()});
    field->second.add(counts);
    // A term missing from every message is listed under "in no message"; a term found in English
    // without an accepted translation is listed under the second heading instead. No term is
    // listed under both.
    if (!counts.english) {
      std::fprintf(out, "in no message: %s (%s)\n", terms[t].english.c_str(), terms[t].field.c_str());
    } else if (!counts.paired) {
      std::fprintf(out, "no accepted translation beside it: %s (%s)\n", terms[t].english.c_str(),
                   terms[t].field.c_str());
    }
  }
  // The total is the sum of the field rows, which is the same as the sum over all reference terms.
  CeilingCounts total;
  for (const auto& field : fields) total.add(field.second);
  std::fprintf(out, "%-8s%6s  %14s  %14s\n", "field", "terms", "in English", "with Turkish");
  for (const auto& field : fields) printRow(out, field.first, field.second);
  printRow(out, "total", total);
  std::fprintf(out, "ceiling: English in a message %ld of %ld reference terms (%.1f %%), with an accepted "
               "translation in the same message %ld (%.1f %%)\n",
               total.english, total.terms, percent(total.english, total.terms), total.paired,
               percent(total.paired, total.terms));
  return EXIT_DONE;
}
