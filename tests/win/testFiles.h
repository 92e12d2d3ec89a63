// Files and log lines as the Windows tests read them.
#pragma once

#include <string>
#include <vector>

// Folder and full path of this test program.
std::string exeFolder();
std::string exePath();

// A path of drive Z: (Wine's view of the Linux root) as the Linux file system names it.
std::string unixPath(const std::string& windowsPath);

// Removes a folder with everything in it, or a file in its place.
void removeTree(const std::string& folder);

// A new, empty folder named name under this program's folder.
std::string freshFolder(const std::string& name);

bool readFile(const std::string& path, std::string& bytes);
// The same for a path in UTF-16 (a folder of any letters).
bool readFileW(const std::wstring& path, std::string& bytes);
bool writeFile(const std::string& path, const std::string& bytes);
bool writeFileW(const std::wstring& path, const std::string& bytes);

// The lines of a file stored with CR LF; false when a line break is not CR LF.
bool splitCrLfLines(const std::string& bytes, std::vector<std::string>& lines);

// How many times part stands in text (a line in a log, a request in a server's record).
size_t occurrences(const std::string& text, const std::string& part);

struct LogLine {
  std::string time;      // "Www Mmm DD hh:mm:ss YYYY"
  std::string text;
  std::string location;  // "file:line"
};

// Splits one line of the log; false when it does not have the log line's form.
bool parseLogLine(const std::string& line, LogLine& parsed);
