/*
 * Wraps the few file operations the tool needs over C stdio, stat and each platform's rename and
 * mkdir, each reporting failure only by its return value.
 */
#include "fileSystem.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <direct.h>
#include <windows.h>
#endif

bool readWholeFile(const std::string& path, std::string& contents, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  contents.clear();
  // The file is read in 64 KiB chunks until fread returns 0. ferror then tells a read failure from
  // a normal end of file.
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, got);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    error = path + ": read error";
    return false;
  }
  return true;
}

bool fileExists(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

bool replaceFile(const std::string& from, const std::string& to) {
#ifdef _WIN32
  // std::rename on Windows fails when the target exists, so MoveFileExA is used with the replace
  // flag.
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

bool makeFolder(const std::string& path) {
  struct stat status;
  // An existing path succeeds only if it is a folder; a file of that name gives false. Only the
  // last folder of the path is created.
  if (stat(path.c_str(), &status) == 0) return (status.st_mode & S_IFMT) == S_IFDIR;
#ifdef _WIN32
  return _mkdir(path.c_str()) == 0;
#else
  return mkdir(path.c_str(), 0777) == 0;
#endif
}

bool nextLine(const std::string& contents, std::size_t& start, const char*& text,
              std::size_t& length) {
  if (start >= contents.size()) return false;
  std::size_t end = contents.find('\n', start);
  if (end == std::string::npos) end = contents.size();
  std::size_t stop = end;
  // A CR before the LF is dropped: "ab\r\n" gives length 2. A final LF ends the text without an
  // extra empty line, because start then reaches contents.size().
  if (stop > start && contents[stop - 1] == '\r') --stop;
  text = contents.data() + start;
  length = stop - start;
  start = end + 1;
  return true;
}
