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

struct BuildRequest {
  HWND window;
  int direction;
  std::string utf8Path;
};

DWORD WINAPI buildScanIndexThread(LPVOID parameter) {
  BuildRequest* request = static_cast<BuildRequest*>(parameter);
  DWORD start = GetTickCount();
  auto* index = new ScanIndex();
  sqlite3* db = nullptr;
  DbFailure failure;
  char line[DB_MESSAGE_SIZE + 100];
  if (sqlite3_open_v2(request->utf8Path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::snprintf(line, sizeof line, "Tarama dizini icin database acilamadi: %s", sqlite3_errmsg(db));
    gLogger->log(line, LOG_HERE);
  } else if (!buildScanIndex(db, request->direction, *index, failure)) {
    std::snprintf(line, sizeof line, "Tarama dizini olusturulamadi: %s", failure.text);
    gLogger->log(line, LOG_HERE);
  } else {
    std::snprintf(line, sizeof line, "Tarama dizini olusturuldu: %s, %lu bayt, %lu ms",
                  directionTable(request->direction),
                  static_cast<unsigned long>(index->names.size() + index->weights.size()),
                  static_cast<unsigned long>(GetTickCount() - start));
    gLogger->log(line, LOG_HERE);
  }
  sqlite3_close(db);
  if (!PostMessageW(request->window, WM_SCAN_INDEX_BUILT, 0, reinterpret_cast<LPARAM>(index))) {
    delete index;  // the window is gone: the program is ending
  }
  delete request;
  return 0;
}

// Starts the thread for the current direction, unless one is running or the index is there.
void buildInBackground() {
  if (!started || building || backgroundFailed) return;
  if (held && held->direction == currentDirection) return;
  auto* request = new BuildRequest{mainWindow, currentDirection, utf8FromWide(dictionaryPath().c_str())};
  HANDLE thread = CreateThread(nullptr, 0, buildScanIndexThread, request, CREATE_SUSPENDED, nullptr);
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
  buildInBackground();
}

void acceptBuiltScanIndex(LPARAM built) {
  std::shared_ptr<const ScanIndex> index(reinterpret_cast<ScanIndex*>(built));
  building = false;
  if (index->direction == 0) {
    backgroundFailed = true;
    return;
  }
  if (index->direction == currentDirection && !held) held = index;
  buildInBackground();  // the direction may have changed while it was built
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
