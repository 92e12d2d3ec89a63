#include "Banner.h"

Banner gBanner;

void Banner::start() {}

bool Banner::tick() { return false; }
