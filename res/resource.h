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

// Commands
#define IDM_ABOUT                  40003

// Accelerators
#define IDR_ACCELERATOR            105

// Version
#define VERSION_FILE_TEXT    "2, 0, 5, 148"
#define VERSION_FILE_NUMBERS 2, 0, 5, 148
