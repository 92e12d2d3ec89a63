#include "window/skinParts.h"

const SkinPart skinParts[SKIN_PART_COUNT] = {
    {SKIN_PART_BUTTON, skinHotAreas[HOT_MINIMIZE], HOT_MINIMIZE},
    {SKIN_PART_BUTTON, skinHotAreas[HOT_CLOSE], HOT_CLOSE},
    {SKIN_PART_MENU, skinHotAreas[HOT_FILE_MENU], HOT_FILE_MENU},
    {SKIN_PART_MENU, skinHotAreas[HOT_DICTIONARY_MENU], HOT_DICTIONARY_MENU},
    {SKIN_PART_MENU, skinHotAreas[HOT_HELP_MENU], HOT_HELP_MENU},
    {SKIN_PART_LINK, LINK_TAB, -1},
    {SKIN_PART_LINK, BANNER_FRAME, -1},
    {SKIN_PART_LINK, LOGO_AREA, -1}};

int skinPartAt(int x, int y) {
  for (int part = 0; part < SKIN_PART_COUNT; ++part) {
    if (strictlyInside(skinParts[part].area, x, y)) return part;
  }
  return -1;
}

int skinPartOfMenu(int menuPosition) {
  if (menuPosition < 0 || menuPosition > SKIN_PART_HELP_MENU - SKIN_PART_FILE_MENU) return -1;
  return SKIN_PART_FILE_MENU + menuPosition;
}

SkinPoint menuAnchor(int part) {
  const SkinRect& area = skinParts[part].area;
  return {area.left, area.bottom};
}

wchar_t menuMnemonic(const wchar_t* text) {
  for (const wchar_t* at = text; *at; ++at) {
    if (*at != L'&') continue;
    ++at;
    if (!*at) return 0;
    if (*at == L'&') continue;
    return *at >= L'a' && *at <= L'z' ? wchar_t(*at - L'a' + L'A') : *at;
  }
  return 0;
}
