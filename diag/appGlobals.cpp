#include "appGlobals.h"

HINSTANCE appInstance = nullptr;
char appCaption[APP_TEXT_SIZE] = "";
char appClassName[APP_TEXT_SIZE] = "";
HWND mainWindow = nullptr;
