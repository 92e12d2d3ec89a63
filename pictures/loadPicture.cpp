#include "loadPicture.h"
