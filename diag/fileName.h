// File names from outside (a banner server's list, the link files of the picture folder),
// tested without the platform before they are joined to a folder's path.
#pragma once

// True for a plain file name that stays inside the folder it is joined to, both as a file name
// and as a path under a server's base URL: not empty; no '\\', '/', ':' (drive, stream), no
// wildcard or other character Windows refuses in a name (* ? " < > |), no control character;
// not ending in a dot (".", "..", "a.gif.": Windows drops trailing dots); not a device name
// (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, alone or with an extension, any case). A ".."
// inside a name ("a..b.gif") is allowed: without a separator it cannot leave the folder.
bool isPlainFileName(const char* name);
