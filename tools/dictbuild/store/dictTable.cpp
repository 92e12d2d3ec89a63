/*
 * Keeps a table's headwords and texts appended to one byte string, with each row holding 32-bit
 * offsets into it. Rows are added unsorted, ordered once by sortTable using the collation weights,
 * and then searched by findRow using the same weights.
 */
#include "store/dictTable.h"

#include <algorithm>
#include <limits>

#include "rtf/entrySplit.h"

bool addRow(DictTable& table, const std::string& name, const std::string& text) {
  std::size_t offset = table.bytes.size();
  // The check runs before any append, so a refused row leaves the table unchanged. For example, a
  // 10-byte store plus name "ab" and text "xyz" puts the name at 10 and the text at 12, and the
  // store becomes 15 bytes.
  if (offset + name.size() + text.size() > std::numeric_limits<std::uint32_t>::max() ||
      table.rows.size() >= std::numeric_limits<std::uint32_t>::max()) {
    return false;
  }
  table.bytes += name;
  table.bytes += text;
  DictRow row;
  row.nameOffset = std::uint32_t(offset);
  row.nameLength = std::uint32_t(name.size());
  row.textOffset = std::uint32_t(offset + name.size());
  row.textLength = std::uint32_t(text.size());
  row.serial = std::uint32_t(table.rows.size());
  table.rows.push_back(row);
  return true;
}

bool addEntry(DictTable& table, const std::string& name, const std::string& rtf, long& splits) {
  // Entries up to the limit stay one row. Longer ones become several rows under the same name, and
  // splits grows by one per entry, not per part. If a part is refused, the parts already added
  // stay.
  if (rtf.size() <= ENTRY_TEXT_LIMIT) return addRow(table, name, rtf);
  std::vector<std::string> parts;
  splitEntryText(rtf, ENTRY_TEXT_LIMIT, parts);
  ++splits;
  for (const std::string& part : parts) {
    if (!addRow(table, name, part)) return false;
  }
  return true;
}

void sortTable(DictTable& table, const WeightTable& weights) {
  const char* bytes = table.bytes.data();
  std::stable_sort(table.rows.begin(), table.rows.end(),
                   [bytes, &weights](const DictRow& a, const DictRow& b) {
                     return compareHeadwords(weights, int(a.nameLength), bytes + a.nameOffset,
                                             int(b.nameLength), bytes + b.nameOffset) < 0;
                   });
}

long findRow(const DictTable& table, const WeightTable& weights, const char* name,
             std::size_t length) {
  const char* bytes = table.bytes.data();
  // The searched value 0 is a placeholder the comparator ignores. The search finds the first row
  // not ordered before name, which the next check then requires to be equal. The table must be
  // sorted with the same weights.
  auto found = std::lower_bound(
      table.rows.begin(), table.rows.end(), 0,
      [bytes, &weights, name, length](const DictRow& row, int) {
        return compareHeadwords(weights, int(row.nameLength), bytes + row.nameOffset,
                                int(length), name) < 0;
      });
  if (found == table.rows.end()) return -1;
  if (compareHeadwords(weights, int(found->nameLength), bytes + found->nameOffset, int(length),
                       name) != 0) {
    return -1;
  }
  return long(found - table.rows.begin());
}
