// FreeDict's field labels put in the one set the dictionary shows.
#include <gtest/gtest.h>

#include "repair/fieldLabels.h"
#include "repairTestSupport.h"

// Each case gives a line, the line expected after unifyFieldLabels, and the number of labels
// changed. Only a whole parenthesised label with its dot is replaced, so "(tıbbi)", "(geom)" and a
// bare "tic." stay.
TEST(FieldLabels, PutsFreeDictsOtherSpellingsOfAFieldInTheOneSet) {
  const struct {
    const char* line;
    const char* unified;
    int count;
  } cases[] = {
      {u8"1. (tıb.) iltihap", u8"1. (tıp) iltihap", 1},
      {u8"(ikt.) enflasyon; (tic.) ciro", u8"(ekon.) enflasyon; (ekon.) ciro", 2},
      {u8"2. (geom.) açı (geom.) köşe", u8"2. (mat.) açı (mat.) köşe", 2},
      {u8"(oto.) debriyaj", u8"(mak.) debriyaj", 1},
      // The set's own labels, other fields and words stay.
      {u8"(elek.) direnç, (bilg.) bellek, (huk.) dava", u8"(elek.) direnç, (bilg.) bellek, (huk.) dava", 0},
      {u8"otomobil, geometri, ticaret", u8"otomobil, geometri, ticaret", 0},
      {u8"(tıbbi) (geom) tic.", u8"(tıbbi) (geom) tic.", 0},
  };
  for (const auto& c : cases) {
    std::string line = cp(c.line);
    EXPECT_EQ(c.count, unifyFieldLabels(line)) << c.line;
    EXPECT_EQ(c.unified, utf8(line)) << c.line;
  }
}

// Feeds each change's target back in. Zero changes means no change leads to another, so a single
// pass over a line is final.
TEST(FieldLabels, EveryChangeEndsInALabelThatNoChangeTakesFurther) {
  for (int i = 0; i < FIELD_LABEL_CHANGE_COUNT; ++i) {
    std::string label = FIELD_LABEL_CHANGES[i].to;
    EXPECT_EQ(0, unifyFieldLabels(label)) << FIELD_LABEL_CHANGES[i].to;
  }
}
