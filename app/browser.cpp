#include "browser.h"

void installBrowserMenu() {}
