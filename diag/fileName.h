// File names from outside (a banner server's list, the link files of the picture folder),
// tested without the platform before they are joined to a folder's path.
#pragma once

// True for a plain file name that stays inside the folder it is joined to, both as a file name
// and as a path under a server's base URL: not empty; no '\\', '/', ':' (drive, stream), no
// wildcard or other character Windows refuses in a name (* ? " < > |), no control character;
// not ending in a dot or a space (".", "..", "a.gif.", ".. ", " ": Windows drops trailing dots
// and spaces, so these name another file or the folder itself); not a device name (CON, PRN,
// AUX, NUL, COM0-COM9, LPT0-LPT9 and COM or LPT with ¹ ² ³, alone or with an extension, spaces
// before the extension too, any case). A ".." inside a name ("a..b.gif") is allowed: without a
// separator it cannot leave the folder.
bool isPlainFileName(const char* name);
