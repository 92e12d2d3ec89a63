// The headword scan dialog.
#pragma once

void openScanDialog();
