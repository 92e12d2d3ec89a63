// The geometry of the skinned main window: its region, the hot areas of the title and menu
// strip, the link areas, and the arithmetic of dragging it. No platform calls.
#pragma once

constexpr int MAIN_WINDOW_WIDTH = 412;
constexpr int MAIN_WINDOW_HEIGHT = 336;

struct SkinRect {
  int left, top, right, bottom;
};

struct SkinPoint {
  int x, y;
};

// A point lies in an area only strictly inside it: left < x < right and top < y < bottom.
constexpr bool strictlyInside(const SkinRect& area, int x, int y) {
  return area.left < x && x < area.right && area.top < y && y < area.bottom;
}

// Hot areas, searched in this order: 0 minimize, 1 close, 2..4 the menu titles.
constexpr int HOT_MINIMIZE = 0, HOT_CLOSE = 1, HOT_FILE_MENU = 2, HOT_DICTIONARY_MENU = 3,
              HOT_HELP_MENU = 4, HOT_AREA_COUNT = 5;
constexpr SkinRect skinHotAreas[HOT_AREA_COUNT] = {
    {378, 8, 389, 19}, {393, 8, 404, 19}, {4, 25, 61, 44}, {64, 25, 119, 44}, {122, 25, 176, 44}};

constexpr SkinRect BANNER_FRAME = {8, 284, 307, 332};
constexpr SkinRect LOGO_AREA = {311, 284, 405, 332};
constexpr SkinRect LINK_TAB = {234, 27, 400, 43};
constexpr SkinRect CONTENT_AREA = {7, 46, 406, 277};

// The controls on the content area, in skin units like everything here. The search box's
// area reaches down past the display: it is the height of its drop-down.
constexpr SkinRect EN2TR_BUTTON_AREA = {7, 46, 77, 68};
constexpr SkinRect TR2EN_BUTTON_AREA = {80, 46, 152, 68};
constexpr SkinRect PASTE_BUTTON_AREA = {153, 46, 175, 68};
constexpr SkinRect SCAN_BUTTON_AREA = {182, 46, 235, 68};
constexpr SkinRect SEARCH_BOX_AREA = {7, 68, 215, 299};
constexpr SkinRect FAVOURITE_STAR_AREA = {216, 68, 237, 88};
constexpr SkinRect ENTRY_DISPLAY_AREA = {7, 88, 237, 277};
constexpr SkinRect HEADWORD_LIST_AREA = {237, 46, 406, 277};
// The entry display's left and right margins, and the height of its font.
constexpr int ENTRY_DISPLAY_MARGIN = 5;
constexpr int ENTRY_FONT_HEIGHT = 14;

// Index of the first hot area holding the point, or -1.
int hitTestSkin(int x, int y);

// True when the point lies in the banner frame, the logo or the link tab.
bool inLinkArea(int x, int y);

// The window region: 29 points, filled WINDING; the corners are cut.
constexpr int SKIN_REGION_POINT_COUNT = 29;
extern const SkinPoint skinRegionPoints[SKIN_REGION_POINT_COUNT];

// Largest x or y that a drag may give the window; beyond it the window goes to (100, 100).
constexpr int MAX_DRAG_COORD = 5000;

// One step of a drag: the window moves by the cursor's movement from dragOrigin to cursor
// (screen coordinates).
SkinPoint dragWindowPos(SkinPoint windowPos, SkinPoint dragOrigin, SkinPoint cursor);
