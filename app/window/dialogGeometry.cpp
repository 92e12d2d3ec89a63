#include "window/dialogGeometry.h"

DialogPlace centredDialogPlace(int screenWidth, int screenHeight, const DialogArea* owner,
                               int width, int height) {
  if (owner) {
    // Truncating division, also when the dialog is larger than its owner (negative halves).
    DialogPlace over = {owner->x + (owner->width - width) / 2,
                        owner->y + (owner->height - height) / 2};
    if (over.x >= 0 && over.y >= 0 && over.x + width <= screenWidth &&
        over.y + height <= screenHeight) {
      return over;
    }
  }
  return DialogPlace{(screenWidth - width) / 2, (screenHeight - height) / 2};
}
