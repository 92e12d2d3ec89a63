// The colour scheme the window draws in: the user's choice (follow Windows, light, dark) over
// Windows' "apps use dark mode". The colours themselves are colourScheme's; the controls are
// coloured by mainWindow (applyScheme) and the entry display (colourEntryDisplay).
#pragma once

#include <windows.h>

#include "colourScheme.h"

// The setting (colourScheme.h's SchemeChoice values, as stored).
extern DWORD schemeChoice;

// Windows 10 and later: AppsUseLightTheme 0. Without the value (Windows 7, XP) apps are light.
bool windowsAppsAreDark();
// Works the scheme out again from the choice and Windows; true when it changed.
bool updateScheme();
ColourSchemeId currentScheme();
const ColourScheme& schemeColours();
// A colour as drawn: a system colour as the system has it now.
COLORREF colourRef(const SchemeColour& colour);
// WM_CTLCOLOREDIT and WM_CTLCOLORLISTBOX of the fields (headword list, search box, history):
// colours dc and gives the background brush; nullptr in the light scheme, where the system
// draws them as it always did.
HBRUSH colourField(HDC dc);
// The title bar of a dialog or the picture viewer dark in the dark scheme (Windows 10 1809 and
// later; nothing where dwmapi.dll or the attribute is missing).
void followSchemeInTitleBar(HWND window);
// Whether a WM_SETTINGCHANGE names Windows' colour settings (the apps' mode among them).
bool isColourSettingChange(LPARAM lParam);
