// What the desktop looked like when a step of a test did not come off: which window was in
// front, where the cursor was and what was under it, the top-level windows with their places,
// and a screenshot file, so that a failed click, key, drag or wait says what happened.
#pragma once

#include <windows.h>

#include <string>

// A window named by its class, caption, process and rectangle on the screen.
std::string describeWindow(HWND window);

// The foreground window, the cursor and the window under it, the capture and focus of the
// foreground thread, and the visible top-level windows.
std::string describeDesktop();

// Saves the whole screen as a BMP file named after label in the folder failure-screenshots
// beside the test program; gives the file's path, or an empty text when it could not be saved.
std::string saveScreenshot(const std::string& label);
