#include "window/skinGeometry.h"

const SkinPoint skinRegionPoints[SKIN_REGION_POINT_COUNT] = {
    {5, 0},     {406, 0},   {407, 1},   {408, 1},   {409, 2},   {410, 3},   {410, 5},   {411, 5},
    {411, 330}, {410, 331}, {410, 332}, {409, 333}, {408, 334}, {407, 334}, {407, 334}, {406, 335},
    {5, 335},   {4, 334},   {3, 334},   {2, 333},   {1, 332},   {0, 330},   {0, 5},     {1, 4},
    {1, 3},     {2, 1},     {3, 1},     {4, 0},     {5, 0}};

int hitTestSkin(int x, int y) {
  for (int area = 0; area < HOT_AREA_COUNT; ++area) {
    if (strictlyInside(skinHotAreas[area], x, y)) return area;
  }
  return -1;
}

bool inLinkArea(int x, int y) {
  return strictlyInside(BANNER_FRAME, x, y) || strictlyInside(LOGO_AREA, x, y) ||
         strictlyInside(LINK_TAB, x, y);
}

SkinPoint dragWindowPos(SkinPoint windowPos, SkinPoint dragOrigin, SkinPoint cursor) {
  SkinPoint moved = {windowPos.x + cursor.x - dragOrigin.x, windowPos.y + cursor.y - dragOrigin.y};
  if (moved.x > MAX_DRAG_COORD || moved.y > MAX_DRAG_COORD) moved = {100, 100};
  return moved;
}
