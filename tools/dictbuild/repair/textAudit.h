// The faults of FreeDict's text that the repairs handle, counted in a finished dictionary:
// what "dictbuild audit" prints. Headwords and texts are code page 1254, texts plain (one
// paragraph a line).
#pragma once

#include <string>
#include <vector>

#include "repair/lexicon.h"

struct AuditEntry {
  std::string headword;
  std::string text;
};

struct AuditClass {
  const char* name;
  bool applies[2];                       // en2tr, tr2en
  std::vector<std::string> items[2];     // one a fault, "headword: what"
};

enum AuditClassId {
  AUDIT_CUT_WORDS,
  AUDIT_USAGE_LABELS,
  AUDIT_STRAY_COMMAS,
  AUDIT_LETTERLESS,
  AUDIT_MISSED_TURKISH,
  AUDIT_MISSPELLINGS,
  AUDIT_CLASSES
};

struct AuditResult {
  AuditClass classes[AUDIT_CLASSES];
  // Turkish words of the senses that are no tr2en headword, by why the inversion left them.
  std::vector<std::pair<std::string, long>> missedReasons;
  long certainCorrections = 0;  // misspellings with a certain correction (letterMarks)
  std::vector<std::string> certainItems;  // "headword: word -> correction"
  long labelsGluedUnknown = 0;  // labels glued to a word whose joined form is no word: left
};

void auditTables(const std::vector<AuditEntry>& en2tr, const std::vector<AuditEntry>& tr2en,
                 Lexicon& lexicon, AuditResult& result);
