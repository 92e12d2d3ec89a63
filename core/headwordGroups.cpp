#include "headwordGroups.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

#include "collation.h"

namespace {

const WeightTable& currentWeights() {
  return currentDirection == DIRECTION_EN2TR ? englishWeights : turkishWeights;
}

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
  return compareHeadwords(currentWeights(), name.length, name.text, length, text) == 0;
}

// Rows of the current table as (id, name) from id on, upwards or downwards.
bool prepareRows(int id, bool downwards, sqlite3_stmt*& statement, DbFailure& failure) {
  char statementText[200];
  std::snprintf(statementText, sizeof statementText,
                downwards ? "SELECT id, name FROM %s WHERE id <= %d ORDER BY id DESC"
                          : "SELECT id, name FROM %s WHERE id >= %d ORDER BY id",
                currentTable(), id);
  if (sqlite3_prepare_v2(dictionaryDb, statementText, -1, &statement, nullptr) != SQLITE_OK) {
    formatFailure(failure, "Database hatası! : SQL statement hazirlanamadi %s\n%s", statementText,
                  sqlite3_errmsg(dictionaryDb));
    return false;
  }
  return true;
}

bool finishRows(sqlite3_stmt* statement, int lastStep, DbFailure& failure) {
  // A stop on a row is no failure; a step that failed leaves its reason with the connection.
  bool stepFailed = lastStep != SQLITE_ROW && lastStep != SQLITE_DONE;
  sqlite3_finalize(statement);
  if (stepFailed) {
    formatFailure(failure, "Database hatası! : SQL statement step edilemedi\n%s\nret=%d",
                  sqlite3_errmsg(dictionaryDb), lastStep);
    return false;
  }
  return true;
}

// The first id of the group holding id, read downwards; name is that group's name. found false
// when there is no row id.
bool groupStart(int id, int& firstId, GroupName& name, bool& found, DbFailure& failure) {
  sqlite3_stmt* statement = nullptr;
  if (!prepareRows(id, true, statement, failure)) return false;
  found = false;
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    int rowId = sqlite3_column_int(statement, 0);
    const unsigned char* text = sqlite3_column_text(statement, 1);
    int length = sqlite3_column_bytes(statement, 1);
    if (!found) {
      if (rowId != id) break;  // no row id
      found = true;
      keepName(name, text, length);
    } else if (!sameName(name, text, length)) {
      break;
    }
    firstId = rowId;
  }
  return finishRows(statement, step, failure);
}

}  // namespace

namespace {

// Groups from the group that starts at firstId, whose name is name.
bool groupsFromStart(int firstId, GroupName& name, int maxGroups, AddGroup addGroup,
                     void* context, int& count, DbFailure& failure) {
  count = 0;
  if (maxGroups <= 0) return true;
  sqlite3_stmt* statement = nullptr;
  if (!prepareRows(firstId, false, statement, failure)) return false;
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
  return finishRows(statement, step, failure);
}

// Groups before the group that starts at anchorStart.
bool groupsBeforeStart(int anchorStart, int maxGroups, AddGroup addGroup, void* context,
                       int& count, DbFailure& failure) {
  count = 0;
  if (anchorStart <= 1 || maxGroups <= 0) return true;
  // Read downwards, kept, then given in id order.
  static GroupName names[GROUP_PAGE_SIZE];
  static int firstIds[GROUP_PAGE_SIZE];
  static int rowCounts[GROUP_PAGE_SIZE];
  if (maxGroups > GROUP_PAGE_SIZE) maxGroups = GROUP_PAGE_SIZE;
  sqlite3_stmt* statement = nullptr;
  if (!prepareRows(anchorStart - 1, true, statement, failure)) return false;
  int groups = 0;  // the open group is groups - 1
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 1);
    int length = sqlite3_column_bytes(statement, 1);
    int id = sqlite3_column_int(statement, 0);
    if (groups > 0 && sameName(names[groups - 1], text, length)) {
      keepName(names[groups - 1], text, length);  // the list shows the group's first row
      firstIds[groups - 1] = id;
      ++rowCounts[groups - 1];
      continue;
    }
    if (groups == maxGroups) break;  // the last group kept is whole
    keepName(names[groups], text, length);
    firstIds[groups] = id;
    rowCounts[groups] = 1;
    ++groups;
  }
  if (!finishRows(statement, step, failure)) return false;
  for (int i = groups - 1; i >= 0; --i) {
    addGroup(context, names[i].text, firstIds[i], rowCounts[i]);
  }
  count = groups;
  return true;
}

}  // namespace

bool loadGroupsFrom(int fromId, int maxGroups, AddGroup addGroup, void* context, int& count,
                    DbFailure& failure) {
  count = 0;
  int firstId = fromId;
  static GroupName name;
  bool found = false;
  if (!groupStart(fromId, firstId, name, found, failure)) return false;
  if (!found) return true;
  return groupsFromStart(firstId, name, maxGroups, addGroup, context, count, failure);
}

bool loadGroupsBefore(int beforeId, int maxGroups, AddGroup addGroup, void* context, int& count,
                      DbFailure& failure) {
  count = 0;
  int anchorStart = beforeId;
  static GroupName name;
  bool found = false;
  if (!groupStart(beforeId, anchorStart, name, found, failure)) return false;
  if (!found) return true;
  return groupsBeforeStart(anchorStart, maxGroups, addGroup, context, count, failure);
}

bool loadGroupPage(int anchorId, AddGroup addGroup, void* context, int& anchorIndex,
                   DbFailure& failure) {
  anchorIndex = 0;
  int anchorStart = anchorId;
  static GroupName name;
  bool found = false;
  if (!groupStart(anchorId, anchorStart, name, found, failure)) return false;
  if (!found) return true;
  int above = 0;
  if (!groupsBeforeStart(anchorStart, GROUPS_ABOVE_ANCHOR, addGroup, context, above, failure)) {
    return false;
  }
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
