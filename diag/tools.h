// File tests shared by the log, banners and pictures, and the start-up system report.
#pragma once

// True when the file can be opened with no access rights (a folder is not a file).
bool fileExists(const char* path);
// True when the path's attributes can be read and name a folder.
bool directoryExists(const char* path);

// The folder of the running executable (its path cut at the last backslash; empty when the
// path has none). Every file the program keeps beside itself is found from here.
void executableFolder(char* folder, int capacity);

// Logs the running file, its version, the machine's memory and the free space on drive C.
void logSystemReport();
