#include "Pictures.h"

Pictures gPictures;

// The picture folder is looked at once it can be shown; until then the lookup stays off.
void Pictures::start() { enabled = false; }

HBITMAP Pictures::findPicture(const char*) { return nullptr; }
