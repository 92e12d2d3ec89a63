#include "headwordGroups.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

#include "collation.h"
#include "headwordList.h"
#include "tableHeadwords.h"
#include "trimBlanks.h"

namespace {

// Names kept while a group is open; a longer name is compared on its first bytes only, which a
// list row never has.
constexpr int NAME_SIZE = 1024;

struct GroupName {
  char text[NAME_SIZE];
  int length;
};

void keepName(GroupName& name, const unsigned char* text, int length) {
  if (length > NAME_SIZE - 1) length = NAME_SIZE - 1;
  if (length > 0) std::memcpy(name.text, text, std::size_t(length));
  name.text[length > 0 ? length : 0] = '\0';
  name.length = length > 0 ? length : 0;
}

bool sameName(const GroupName& name, const unsigned char* text, int length) {
  if (length > NAME_SIZE - 1) length = NAME_SIZE - 1;
  return compareHeadwords(directionWeights(currentDirection), name.length, name.text, length, text) == 0;
}

// Rows of the current table as (id, name) from id on, upwards or downwards: a kept statement,
// bound; finishRows hands it back.
sqlite3_stmt* startRows(int id, bool downwards, DbFailure& failure) {
  char statementText[200];
  std::snprintf(statementText, sizeof statementText,
                downwards ? "SELECT id, name FROM %s WHERE id <= ? ORDER BY id DESC"
                          : "SELECT id, name FROM %s WHERE id >= ? ORDER BY id",
                currentTable());
  sqlite3_stmt* statement = keptStatement(statementText, failure);
  if (statement) sqlite3_bind_int(statement, 1, id);
  return statement;
}

// Hands a list statement back; a failing step is reported as the list always reported it,
// SQLite's text alone.
bool finishListStatement(sqlite3_stmt* statement, int lastStep, DbFailure& failure) {
  if (lastStep != SQLITE_ROW && lastStep != SQLITE_DONE) {
    formatFailure(failure, "Database hatası! : %s\n", sqlite3_errmsg(dictionaryDb));
    sqlite3_reset(statement);
    return false;
  }
  return finishKeptStatement(statement, lastStep, failure);
}

// The first id after id in the current table, 0 when there is none.
bool nextRowId(int id, int& next, DbFailure& failure) {
  char statementText[100];
  std::snprintf(statementText, sizeof statementText,
                "SELECT id FROM %s WHERE id > ? ORDER BY id LIMIT 1", currentTable());
  sqlite3_stmt* statement = keptStatement(statementText, failure);
  if (!statement) return false;
  sqlite3_bind_int(statement, 1, id);
  int step = sqlite3_step(statement);
  next = step == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
  return finishListStatement(statement, step, failure);
}

// Read downwards from id: the group holding id (its first id and name; found false when there is
// no row id), then up to maxGroups groups wholly before it, kept in names, firstIds and
// rowCounts from the nearest on. One read serves both: the rows are read once.
GroupName beforeNames[GROUP_PAGE_SIZE];
int beforeFirstIds[GROUP_PAGE_SIZE];
int beforeRowCounts[GROUP_PAGE_SIZE];

bool readDownwards(int id, int maxGroups, int& firstId, GroupName& name, bool& found,
                   int& groups, DbFailure& failure) {
  found = false;
  groups = 0;  // the open group is groups - 1
  if (maxGroups > GROUP_PAGE_SIZE) maxGroups = GROUP_PAGE_SIZE;
  sqlite3_stmt* statement = startRows(id, true, failure);
  if (!statement) return false;
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    int rowId = sqlite3_column_int(statement, 0);
    const unsigned char* text = sqlite3_column_text(statement, 1);
    int length = sqlite3_column_bytes(statement, 1);
    if (!found) {
      if (rowId != id) break;  // no row id
      found = true;
      keepName(name, text, length);
      firstId = rowId;
      continue;
    }
    if (groups == 0 && sameName(name, text, length)) {
      firstId = rowId;  // still the anchor's group
      continue;
    }
    if (groups > 0 && sameName(beforeNames[groups - 1], text, length)) {
      keepName(beforeNames[groups - 1], text, length);  // the list shows the group's first row
      beforeFirstIds[groups - 1] = rowId;
      ++beforeRowCounts[groups - 1];
      continue;
    }
    if (groups == maxGroups) break;  // the last group kept is whole
    keepName(beforeNames[groups], text, length);
    beforeFirstIds[groups] = rowId;
    beforeRowCounts[groups] = 1;
    ++groups;
  }
  return finishListStatement(statement, step, failure);
}

// The groups readDownwards kept, in id order.
void giveGroupsBefore(int groups, AddGroup addGroup, void* context) {
  for (int i = groups - 1; i >= 0; --i) {
    addGroup(context, beforeNames[i].text, beforeFirstIds[i], beforeRowCounts[i]);
  }
}

// Groups from the group that starts at firstId, whose name is name.
bool groupsFromStart(int firstId, GroupName& name, int maxGroups, AddGroup addGroup,
                     void* context, int& count, DbFailure& failure) {
  count = 0;
  if (maxGroups <= 0) return true;
  sqlite3_stmt* statement = startRows(firstId, false, failure);
  if (!statement) return false;
  int rows = 0;
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 1);
    int length = sqlite3_column_bytes(statement, 1);
    if (rows > 0 && sameName(name, text, length)) {
      ++rows;
      continue;
    }
    if (rows > 0) {
      addGroup(context, name.text, firstId, rows);
      if (++count == maxGroups) break;
    }
    firstId = sqlite3_column_int(statement, 0);
    keepName(name, text, length);
    rows = 1;
  }
  if (step != SQLITE_ROW && rows > 0 && count < maxGroups) {
    addGroup(context, name.text, firstId, rows);
    ++count;
  }
  return finishListStatement(statement, step, failure);
}

}  // namespace

bool loadGroupsFrom(int fromId, int maxGroups, AddGroup addGroup, void* context, int& count,
                    DbFailure& failure) {
  count = 0;
  int firstId = fromId;
  static GroupName name;
  bool found = false;
  int before = 0;
  if (!readDownwards(fromId, 0, firstId, name, found, before, failure)) return false;
  if (!found) return true;
  return groupsFromStart(firstId, name, maxGroups, addGroup, context, count, failure);
}

bool loadGroupsBefore(int beforeId, int maxGroups, AddGroup addGroup, void* context, int& count,
                      DbFailure& failure) {
  count = 0;
  if (maxGroups <= 0) return true;
  int anchorStart = beforeId;
  static GroupName name;
  bool found = false;
  int groups = 0;
  if (!readDownwards(beforeId, maxGroups, anchorStart, name, found, groups, failure)) {
    return false;
  }
  if (!found) return true;
  giveGroupsBefore(groups, addGroup, context);
  count = groups;
  return true;
}

bool loadGroupPage(int anchorId, AddGroup addGroup, void* context, int& anchorIndex,
                   DbFailure& failure) {
  anchorIndex = 0;
  int anchorStart = anchorId;
  static GroupName name;
  bool found = false;
  int above = 0;
  if (!readDownwards(anchorId, GROUPS_ABOVE_ANCHOR, anchorStart, name, found, above, failure)) {
    return false;
  }
  if (!found) {
    // No row anchorId (a damaged file, or a list asked for from id 1 that a table lacks): the
    // page stands around the next row there is.
    int next = 0;
    if (!nextRowId(anchorId, next, failure)) return false;
    if (next == 0) return true;
    anchorStart = next;
    if (!readDownwards(next, GROUPS_ABOVE_ANCHOR, anchorStart, name, found, above, failure)) {
      return false;
    }
    if (!found) return true;
  }
  giveGroupsBefore(above, addGroup, context);
  anchorIndex = above;
  int below = 0;
  return groupsFromStart(anchorStart, name, GROUP_PAGE_SIZE - above, addGroup, context, below,
                         failure);
}

bool findGroupOf(int id, int& firstId, int& rows, DbFailure& failure) {
  rows = 0;
  struct Found {
    int firstId;
    int rows;
  } group = {id, 0};
  int count = 0;
  if (!loadGroupsFrom(
          id, 1,
          [](void* context, const char*, int first, int rowCount) {
            Found* found = static_cast<Found*>(context);
            found->firstId = first;
            found->rows = rowCount;
          },
          &group, count, failure)) {
    return false;
  }
  firstId = group.firstId;
  rows = group.rows;
  return true;
}

bool groupBeginsWith(int id, const char* text, bool& begins, DbFailure& failure) {
  begins = false;
  std::string name;
  if (!readHeadwordName(id, name, failure)) return false;
  std::string typed = text;
  trimBlanks(typed);
  // Letters are bytes: the name's first bytes, as many as typed has, against typed.
  if (typed.empty()) {
    begins = true;
    return true;
  }
  if (name.size() < typed.size()) return true;
  const WeightTable& weights = directionWeights(currentDirection);
  int length = int(typed.size());
  begins = compareHeadwords(weights, length, typed.data(), length, name.data()) == 0;
  return true;
}
