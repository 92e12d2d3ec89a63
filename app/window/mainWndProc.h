// The main window procedure: every user action on the main window becomes an operation here, and
// each message goes to the part of the program that owns it.
#pragma once

#include <windows.h>

#include "window/skinGeometry.h"

extern HCURSOR linkCursor;  // pointing hand over the skin's links

LRESULT CALLBACK mainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The main window's position as start-up placed it: where window dragging starts from.
void setDragStart(SkinPoint position);
