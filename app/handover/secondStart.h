// A second start of the program: the first instance keeps running, and the second hands its
// command text over to it (WM_COPYDATA) and ends.
#pragma once

#include <windows.h>

// True when another instance already holds the program's mutex. The mutex is never released or
// closed: it lives exactly as long as the process.
bool acquireSingleInstance();

// Brings the running instance forward and hands it the command text (code page 1254); returns
// once it has looked the text up.
void handOffToRunningInstance(const char* commandText);

// Tells the user that the program already runs (a second start with no command text).
void showAlreadyRunning();

// The running instance's side: a second start's command text, looked up.
void msgCopyData(const COPYDATASTRUCT* record);
