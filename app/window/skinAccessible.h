// The skinned main window for screen readers: the parts drawn on its bitmap (window buttons,
// menu titles, links) become children of its client object, beside the real controls.
#pragma once

#include <windows.h>

// Answers WM_GETOBJECT of the main window; 0 (the system's own object) for other than its
// client.
LRESULT answerSkinObjectRequest(HWND window, WPARAM wParam, LPARAM lParam);
