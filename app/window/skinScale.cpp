#include "window/skinScale.h"

int artScaleIndexFor(int dpi) {
  for (int index = 0; index < ART_SCALE_COUNT; ++index) {
    if (ART_SCALES[index] * BASE_DPI >= dpi * 100) return index;
  }
  return ART_SCALE_COUNT - 1;
}

int artScaleFor(int dpi) { return ART_SCALES[artScaleIndexFor(dpi)]; }

namespace {

// numerator / denominator rounded half away from zero, as MulDiv rounds; denominator > 0.
int roundedQuotient(long long numerator, long long denominator) {
  long long half = denominator / 2;
  return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator
                                         : -((-numerator + half) / denominator));
}

}  // namespace

int scaledLength(int units, int dpi) {
  return roundedQuotient(static_cast<long long>(units) * dpi, BASE_DPI);
}

int skinUnits(int pixels, int dpi) {
  return roundedQuotient(static_cast<long long>(pixels) * BASE_DPI, dpi);
}

SkinRect scaledRect(const SkinRect& area, int dpi) {
  return {scaledLength(area.left, dpi), scaledLength(area.top, dpi),
          scaledLength(area.right, dpi), scaledLength(area.bottom, dpi)};
}

void scaledRegion(int dpi, SkinPoint (&points)[SKIN_REGION_POINT_COUNT]) {
  for (int i = 0; i < SKIN_REGION_POINT_COUNT; ++i) {
    points[i] = {scaledLength(skinRegionPoints[i].x, dpi), scaledLength(skinRegionPoints[i].y, dpi)};
  }
}
