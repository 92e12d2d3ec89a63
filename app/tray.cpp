#include "tray.h"

void addTrayIcon() {}

void removeTrayIcon() {}
