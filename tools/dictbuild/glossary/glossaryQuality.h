// How good the technical vocabulary is, against a hand-made reference list of English technical
// terms and their accepted Turkish equivalents.
#pragma once

#include <string>
#include <vector>

#include "glossary/glossary.h"

struct ReferenceTerm {
  std::string english;                // UTF-8 as written
  std::vector<std::string> accepted;  // code page 1254, lower case by Turkish rules
  std::string field;
  std::string half;  // "tune", "report", or empty in a list not split into halves
};

// Lines "english<TAB>accepted; accepted<TAB>field", optionally "<TAB>half" (UTF-8); blank lines
// and lines starting with '#' are skipped. False with "file:line: message".
bool readReference(const std::string& path, std::vector<ReferenceTerm>& terms, std::string& error);

// Whether an entry's plain text (UTF-8: the pronunciation, then a sense a line) holds one of the
// accepted translations as a translation of a sense (sense lines split at commas and semicolons,
// field labels and numbering left out).
bool entryHasAccepted(const std::string& plain, const ReferenceTerm& term);

// Whether the tr2en entry texts of the accepted translations (plain UTF-8, one a line) name the
// term itself, letter case aside: a Turkish reader looking one of them up is led to the term.
bool entryLeadsTo(const std::string& plain, const ReferenceTerm& term);

// The glossary's translations of term, and how many the reference accepts.
void glossaryAgreement(const Glossary& glossary, const ReferenceTerm& term, int& pairs, int& accepted);
