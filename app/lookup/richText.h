// The rich edit controls (the entry display, the usage guide) are Unicode windows; the documents
// they show are RTF in code page 1254.
#pragma once

#include <windows.h>

// Shows an RTF document (code page 1254, naming it with \ansicpg1254) in a Unicode rich edit and
// puts the caret at its start, as setting a window's text does.
void setRichText(HWND richEdit, const char* rtf);
