// One set of field labels for the whole dictionary, in the abbreviations a Turkish engineer
// expects: (elek.), (bilg.), (mak.), (inş.), (kim.), (fiz.), (mat.), (tıp), (huk.), (ekon.) and
// FreeDict's other fields as it writes them. FreeDict's other spellings of the same fields are
// put in the set; the glossary's sources carry labels of the set already.
#pragma once

#include <string>

struct FieldLabelChange {
  const char* from;  // code page 1254, parentheses included
  const char* to;
};

// The labels changed, as a table: (tıb.) -> (tıp), (ikt.) and (tic.) -> (ekon.), (geom.) ->
// (mat.), (oto.) -> (mak.).
extern const FieldLabelChange FIELD_LABEL_CHANGES[];
extern const int FIELD_LABEL_CHANGE_COUNT;

// Puts the field labels of a code page 1254 sense line in the one set; how many it changed.
int unifyFieldLabels(std::string& line);
