#include "lookup/scanIndexCache.h"

#include <sqlite3.h>

#include <cstdio>

#include "Logger.h"
#include "appGlobals.h"
#include "lookup/database.h"
#include "textCodePage.h"

namespace {

bool started = false;
bool building = false;         // a thread is building now
int buildingDirection = 0;     // for this direction
bool backgroundFailed = false;  // the thread could not read the table: scans build it themselves
std::shared_ptr<const ScanIndex> held;
std::shared_ptr<const FoldedIndex> heldFolded;

struct BuildRequest {
  HWND window;
  int direction;
  std::string utf8Path;
};

// What the thread builds for a direction: direction 0 in an index that could not be built.
struct BuiltIndexes {
  ScanIndex scan;
  FoldedIndex folded;
};

DWORD WINAPI buildIndexesThread(LPVOID parameter) {
  BuildRequest* request = static_cast<BuildRequest*>(parameter);
  DWORD start = GetTickCount();
  auto* built = new BuiltIndexes();
  sqlite3* db = nullptr;
  DbFailure failure;
  char line[DB_MESSAGE_SIZE + 100];
  const char* table = directionTable(request->direction);
  bool opened =
      sqlite3_open_v2(request->utf8Path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  if (opened) sqlite3_busy_timeout(db, DB_BUSY_TIMEOUT_MS);
  if (!opened) {
    std::snprintf(line, sizeof line, "Tarama dizini icin database acilamadi: %s", sqlite3_errmsg(db));
    gLogger->log(line, LOG_HERE);
  } else if (!buildScanIndex(db, request->direction, built->scan, failure)) {
    std::snprintf(line, sizeof line, "Tarama dizini olusturulamadi: %s", failure.text);
    gLogger->log(line, LOG_HERE);
  } else {
    std::snprintf(line, sizeof line, "Tarama dizini olusturuldu: %s, %lu bayt, %lu ms", table,
                  static_cast<unsigned long>(built->scan.names.size() + built->scan.weights.size()),
                  static_cast<unsigned long>(GetTickCount() - start));
    gLogger->log(line, LOG_HERE);
    start = GetTickCount();
    if (!buildFoldedIndex(db, request->direction, built->folded, failure)) {
      std::snprintf(line, sizeof line, "Isaretsiz harf dizini olusturulamadi: %s", failure.text);
    } else {
      std::snprintf(line, sizeof line, "Isaretsiz harf dizini olusturuldu: %s, %lu bayt, %lu ms",
                    table, static_cast<unsigned long>(foldedIndexBytes(built->folded)),
                    static_cast<unsigned long>(GetTickCount() - start));
    }
    gLogger->log(line, LOG_HERE);
  }
  sqlite3_close(db);
  if (!PostMessageW(request->window, WM_SCAN_INDEX_BUILT, 0, reinterpret_cast<LPARAM>(built))) {
    delete built;  // the window is gone: the program is ending
  }
  delete request;
  return 0;
}

// Starts the thread for the current direction, unless one is running or the index is there.
void buildInBackground() {
  if (!started || building || backgroundFailed) return;
  if (held && held->direction == currentDirection) return;
  auto* request = new BuildRequest{mainWindow, currentDirection, utf8FromWide(dictionaryPath().c_str())};
  HANDLE thread = CreateThread(nullptr, 0, buildIndexesThread, request, CREATE_SUSPENDED, nullptr);
  if (!thread) {
    gLogger->log("Tarama dizini icin thread acilamadi. CreateThread fail etti. sebep:", LOG_HERE);
    logLastError();
    delete request;
    backgroundFailed = true;
    return;
  }
  // Below normal: the window answers the user while the table is read.
  SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
  ResumeThread(thread);
  CloseHandle(thread);
  building = true;
  buildingDirection = currentDirection;
}

}  // namespace

void startScanIndexes() {
  started = true;
  buildInBackground();
}

void scanDirectionChanged() {
  if (held && held->direction != currentDirection) held.reset();
  if (heldFolded && heldFolded->direction != currentDirection) heldFolded.reset();
  buildInBackground();
}

void acceptBuiltScanIndex(LPARAM built) {
  std::unique_ptr<BuiltIndexes> indexes(reinterpret_cast<BuiltIndexes*>(built));
  building = false;
  if (indexes->scan.direction == 0) {
    backgroundFailed = true;
    return;
  }
  // The direction may have changed while they were built, or a look-up built one meanwhile.
  if (indexes->scan.direction == currentDirection && !held) {
    held = std::make_shared<ScanIndex>(std::move(indexes->scan));
  }
  if (indexes->folded.direction == currentDirection && !heldFolded) {
    heldFolded = std::make_shared<FoldedIndex>(std::move(indexes->folded));
  }
  buildInBackground();
}

std::shared_ptr<const ScanIndex> scanIndexFor(int direction, void (*onRows)()) {
  // The thread is at it already: its work is waited for, not done twice. onRows handles the
  // messages meanwhile, the thread's own among them.
  while (onRows && building && buildingDirection == direction &&
         !(held && held->direction == direction)) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    onRows();
  }
  if (held && held->direction == direction) return held;
  auto index = std::make_shared<ScanIndex>();
  static DbFailure failure;
  if (!buildScanIndex(dictionaryDb, direction, *index, failure, onRows)) failDatabase(failure);
  // The messages handled meanwhile may have brought the thread's index or changed the direction.
  if (direction == currentDirection && !(held && held->direction == direction)) held = index;
  return index;
}

std::shared_ptr<const FoldedIndex> foldedIndexFor(int direction) {
  if (heldFolded && heldFolded->direction == direction) return heldFolded;
  auto index = std::make_shared<FoldedIndex>();
  static DbFailure failure;
  if (!buildFoldedIndex(dictionaryDb, direction, *index, failure)) failDatabase(failure);
  if (direction == currentDirection) heldFolded = index;
  return index;
}
