// File tests shared by the log, banners and pictures, and the start-up system report.
#pragma once

#include <string>

// True when the file can be opened with no access rights (a folder is not a file).
bool fileExists(const wchar_t* path);
// True when the path's attributes can be read and name a folder.
bool directoryExists(const wchar_t* path);

// The folder of the running executable (its path cut at the last backslash; empty when the
// path has none). Every file the program keeps beside itself is found from here. Paths are
// UTF-16 from here to the file system: the folder may hold letters no code page has.
std::wstring executableFolder();
// The running executable's full path.
std::wstring executablePath();

// Logs the running file, its version, the machine's memory and the free space on drive C.
void logSystemReport();
