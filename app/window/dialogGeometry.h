// Where a dialog goes when it opens: over its owner when it fits on the screen there,
// otherwise in the middle of the screen. No platform calls.
#pragma once

struct DialogArea {
  int x, y, width, height;
};

struct DialogPlace {
  int x, y;
};

// The top-left corner for a dialog of width x height on a screen of screenWidth x
// screenHeight; owner is the owner window's rectangle, or null when there is none.
DialogPlace centredDialogPlace(int screenWidth, int screenHeight, const DialogArea* owner,
                               int width, int height);
