// The few file operations the tool needs, the same on Linux and Windows.
#pragma once

#include <string>

// The whole file; false with "path: reason" in error.
bool readWholeFile(const std::string& path, std::string& contents, std::string& error);

bool fileExists(const std::string& path);

// Moves from over to, replacing to when it exists.
bool replaceFile(const std::string& from, const std::string& to);

// Creates the folder unless it exists.
bool makeFolder(const std::string& path);
