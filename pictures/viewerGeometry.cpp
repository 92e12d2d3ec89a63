#include "viewerGeometry.h"
