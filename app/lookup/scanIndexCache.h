// The scan index and the folded-key index of the current direction (core/scanIndex,
// core/foldedIndex), kept by the main thread while that direction is in use. A thread of its own builds it after start-up and after each change of
// direction, over a read-only connection of its own; a scan asked for before it is there builds
// it on the spot over the program's connection, as the scan always read the table.
#pragma once

#include <windows.h>

#include <memory>

#include "foldedIndex.h"
#include "scanIndex.h"

// Posted to the main window by the building thread; lParam is what it built (a scan index of
// direction 0 when the build failed).
UINT const WM_SCAN_INDEX_BUILT = WM_APP + 3;

// From start-up on (the main window shown), the index follows the current direction.
void startScanIndexes();
// The direction changed: the other direction's index is let go, this one's is built.
void scanDirectionChanged();
// Takes what the thread built (WM_SCAN_INDEX_BUILT's lParam).
void acceptBuiltScanIndex(LPARAM built);

// The index of direction: the one kept, the thread's when it is building it (waited for), or one
// built now over the program's connection; a database failure is fatal, as for every statement.
// onRows keeps the windows alive meanwhile.
std::shared_ptr<const ScanIndex> scanIndexFor(int direction, void (*onRows)());

// The folded-key index of direction: the one kept, or one built now over the program's
// connection (a keystroke does not wait for the thread); a database failure is fatal.
std::shared_ptr<const FoldedIndex> foldedIndexFor(int direction);
