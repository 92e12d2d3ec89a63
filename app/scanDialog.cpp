#include "scanDialog.h"

void openScanDialog() {}
