// Loading a GIF or JPEG file into a bitmap.
#pragma once

#include <windows.h>

// Decodes the image file at path (UTF-16: a folder may hold any letters) with the platform's OLE picture decoder and
// gives a device-dependent bitmap of the picture's pixel size, owned by the caller (free it
// with DeleteObject), or none when the file cannot be read or is not a picture the decoder
// knows. Writes no log line. Everything the call acquires is released before it returns.
//
// What the caller needs: a thread on which the OLE picture decoder can run. The program
// itself calls it on its user-interface thread without initialising the component object
// library first (Windows' and Wine's decoders manage without it); a test program can call it
// in the same way from its main thread. Calling CoInitialize or OleInitialize beforehand is
// harmless and not required.
HBITMAP loadPicture(const wchar_t* path);
