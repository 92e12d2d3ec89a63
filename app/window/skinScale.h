// The skin at a monitor's DPI: the geometry stays in the units of the 96-dpi skin (100 %), and
// window pixels are those units scaled; a point of the window goes back to skin units before it
// is hit-tested, so that one set of hot areas serves every scale. The art is drawn at a few scales
// only; a DPI between two takes the art of the nearest scale above it, shrunk, never a bitmap
// stretched up (except beyond the largest). No platform calls.
#pragma once

#include "window/skinGeometry.h"

constexpr int BASE_DPI = 96;  // 100 %

// The scales the art is drawn at, in percent, smallest first.
constexpr int ART_SCALES[] = {100, 125, 150, 175, 200};
constexpr int ART_SCALE_COUNT = sizeof ART_SCALES / sizeof ART_SCALES[0];

// The position of artScaleFor(dpi) in ART_SCALES.
int artScaleIndexFor(int dpi);

// The scale of the art for dpi: the smallest drawn scale not below dpi's, 100 below 96 dpi and
// 200 above 192.
int artScaleFor(int dpi);

// A length in skin units as window pixels at dpi, rounded to the nearest pixel.
int scaledLength(int units, int dpi);
// A window pixel coordinate at dpi back in skin units, rounded to the nearest unit: from 96 dpi
// up, a unit scaled and taken back is the same unit.
int skinUnits(int pixels, int dpi);

// An area of the skin in window pixels at dpi: its edges scaled, so that areas that touch at 100 %
// still touch.
SkinRect scaledRect(const SkinRect& area, int dpi);

// The window region's points at dpi (SKIN_REGION_POINT_COUNT of them).
void scaledRegion(int dpi, SkinPoint (&points)[SKIN_REGION_POINT_COUNT]);
