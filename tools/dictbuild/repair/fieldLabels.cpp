#include "repair/fieldLabels.h"

const FieldLabelChange FIELD_LABEL_CHANGES[] = {
    {"(t\xFD" "b.)", "(t\xFDp)"},  // tıbbi: medicine
    {"(ikt.)", "(ekon.)"},         // iktisat: economics
    {"(tic.)", "(ekon.)"},         // ticaret: commerce
    {"(geom.)", "(mat.)"},
    {"(oto.)", "(mak.)"},          // cars: mechanical engineering
};
const int FIELD_LABEL_CHANGE_COUNT = int(sizeof FIELD_LABEL_CHANGES / sizeof FIELD_LABEL_CHANGES[0]);

int unifyFieldLabels(std::string& line) {
  int changed = 0;
  // A label is written whole, parentheses included: no word holds one.
  for (const FieldLabelChange& change : FIELD_LABEL_CHANGES) {
    std::string from = change.from;
    std::string to = change.to;
    for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size())) {
      line.replace(at, from.size(), to);
      ++changed;
    }
  }
  return changed;
}
