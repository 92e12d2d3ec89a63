// Resource identifiers of lugatix.exe, grouped by kind as in lugatix.rc.
#pragma once

// String table
#define IDS_MUTEX_NAME             1
#define IDS_ALREADY_RUNNING_ERROR  2
#define IDS_APP_CAPTION            3
#define IDS_APP_CLASS_NAME         4
#define IDS_BROWSER_NOT_FOUND      5
#define IDS_BROWSER_MENU_ADDED     6
#define IDS_BROWSER_MENU_REMOVED   7
#define IDS_BROWSER_MENU_EN2TR     8
#define IDS_BROWSER_MENU_TR2EN     9
#define IDS_SCAN_TOO_SHORT         10
#define IDS_BANNER_BASE_URL        11

// Menus
#define IDR_MAINMENU               101
#define IDR_TRAYMENU               110
#define IDR_CONTEXTMENU            112

// Commands
#define IDM_ABOUT                  40003
#define IDM_EXIT                   40004
#define IDM_EN2TR                  40005
#define IDM_TR2EN                  40006
#define IDM_SETTINGS               40007
#define IDM_LOOKUP_EN2TR           40008
#define IDM_LOOKUP_TR2EN           40009
#define IDM_SCAN                   40010
#define IDM_PASTE                  40011
#define IDM_USAGE_GUIDE            40012
#define IDM_CONTRIBUTE             40013
#define IDM_FAVOURITE              40030
#define IDM_MY_WORDS               40031

// Icon and cursors
#define IDI_LUGATIX                102
#define IDC_LINK                   127

// Bitmaps
#define IDB_EN2TR                  106
#define IDB_TR2EN                  107
#define IDB_SEARCH                 115
#define IDB_EN2TR_OFF              116
#define IDB_TR2EN_OFF              118
#define IDB_PASTE                  119
#define IDB_FRAME                  124
#define IDB_BUTCLOSEHL             125
#define IDB_BUTMINIMIZEHL          126
// The same skin for the dark scheme.
#define IDB_EN2TR_DARK             150
#define IDB_TR2EN_DARK             151
#define IDB_SEARCH_DARK            152
#define IDB_EN2TR_OFF_DARK         153
#define IDB_TR2EN_OFF_DARK         154
#define IDB_PASTE_DARK             155
#define IDB_FRAME_DARK             156
#define IDB_BUTCLOSEHL_DARK        157
#define IDB_BUTMINIMIZEHL_DARK     158
// The skin at 125, 150, 175 and 200 % (s = 1 to 4), light (d = 0) and dark (d = 1): part p is
// IDB_SKIN_SCALED + 100 * s + 20 * d + p, with p 0 en2tr, 1 en2tr_off, 2 tr2en, 3 tr2en_off,
// 4 paste, 5 search, 6 frame, 7 butclosehl, 8 butminimizehl, 9 zoom11, 10 zoomall (light only).
#define IDB_SKIN_SCALED            2000

// Dialogs and their controls
#define IDD_ABOUT                  108
#define IDD_SETTINGS               109
#define IDD_SCAN                   113
#define IDD_USAGE_GUIDE            120
#define IDC_USE_SYSTEM_TRAY        1000
#define IDC_PERFORM_IE_INTEGRATION 1001
#define IDC_CLIPBOARD_LOOKUP       1002
#define IDC_SCHEME_FOLLOW_WINDOWS  1014
#define IDC_SCHEME_LIGHT           1015
#define IDC_SCHEME_DARK            1016
#define IDC_SCAN_RESULTS           1004
#define IDC_SCAN_NOTE              1005
#define IDC_GUIDE_TEXT             1006
#define IDD_MY_WORDS               140
#define IDC_MY_WORDS_TABS          1020
#define IDC_MY_WORDS_FILTER        1021
#define IDC_MY_WORDS_LIST          1022
#define IDC_MY_WORDS_EXPORT        1023
#define IDC_MY_WORDS_IMPORT        1024
#define IDC_MY_WORDS_STATUS        1025

// The picture viewer
#define IDD_PICTURE_VIEWER         128
#define IDB_ZOOM11                 131
#define IDB_ZOOMALL                132
#define IDC_PICTURE_HAND           133  // IDC_HAND is the system's own hand cursor
#define IDC_ZOOM11                 1009
#define IDC_PICTURE_AREA           1010
#define IDC_ZOOMALL                1011
#define IDC_HSCROLL                1012
#define IDC_VSCROLL                1013

// The usage guide, a resource of type "RTF"
#define IDR_HELPTEXT               122

// Accelerators
#define IDR_ACCELERATOR            105

// Version
#define VERSION_FILE_TEXT    "2, 0, 5, 148"
#define VERSION_FILE_NUMBERS 2, 0, 5, 148
