// The few file operations the tool needs, the same on Linux and Windows.
#pragma once

#include <cstddef>
#include <string>

// The whole file; false with "path: reason" in error.
bool readWholeFile(const std::string& path, std::string& contents, std::string& error);

bool fileExists(const std::string& path);

// The next line of contents from start on (LF or CR LF ends it, the last may end the text):
// text and length without the line break; start moves past it. False at the end.
bool nextLine(const std::string& contents, std::size_t& start, const char*& text,
              std::size_t& length);

// Moves from over to, replacing to when it exists.
bool replaceFile(const std::string& from, const std::string& to);

// Creates the folder unless it exists.
bool makeFolder(const std::string& path);
