#include "testFiles.h"

#include "childProcess.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <regex>

std::string exePath() {
  char path[MAX_PATH * 4];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  return std::string(path, length);
}

std::string unixPath(const std::string& windowsPath) {
  bool driveZ = windowsPath.size() >= 2 && (windowsPath[0] | 0x20) == 'z' && windowsPath[1] == ':';
  std::string path = driveZ ? windowsPath.substr(2) : windowsPath;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

std::string exeFolder() {
  std::string path = exePath();
  return path.substr(0, path.find_last_of('\\'));
}

namespace {

// In UTF-16 all through: a folder may hold names with letters no code page has.
void removeWideTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring path = folder + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        removeWideTree(path);
      } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
  DeleteFileW(folder.c_str());  // a file standing in the folder's place
}

}  // namespace

void removeTree(const std::string& folder) { removeWideTree(toWide(folder)); }

std::string freshFolder(const std::string& name) {
  std::string root = exeFolder() + "\\testdata";
  CreateDirectoryA(root.c_str(), nullptr);
  std::string folder = root + "\\" + name;
  removeTree(folder);
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

namespace {

bool readOpenFile(FILE* file, std::string& bytes) {
  if (!file) return false;
  bytes.clear();
  char chunk[4096];
  size_t count;
  while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, count);
  std::fclose(file);
  return true;
}

bool writeOpenFile(FILE* file, const std::string& bytes) {
  if (!file) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool readFile(const std::string& path, std::string& bytes) {
  return readOpenFile(std::fopen(path.c_str(), "rb"), bytes);
}

bool readFileW(const std::wstring& path, std::string& bytes) {
  return readOpenFile(_wfopen(path.c_str(), L"rb"), bytes);
}

bool writeFile(const std::string& path, const std::string& bytes) {
  return writeOpenFile(std::fopen(path.c_str(), "wb"), bytes);
}

bool writeFileW(const std::wstring& path, const std::string& bytes) {
  return writeOpenFile(_wfopen(path.c_str(), L"wb"), bytes);
}

bool splitCrLfLines(const std::string& bytes, std::vector<std::string>& lines) {
  lines.clear();
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) return false;  // the last line has no line break
    if (end == start || bytes[end - 1] != '\r') return false;
    lines.push_back(bytes.substr(start, end - 1 - start));
    start = end + 1;
  }
  return true;
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

bool parseLogLine(const std::string& line, LogLine& parsed) {
  static const std::regex form(
      "((?:Sun|Mon|Tue|Wed|Thu|Fri|Sat) (?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
      "[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4})> ([\\s\\S]*) \\(([^()\\\\:]*:-?[0-9]+)\\)");
  std::smatch match;
  if (!std::regex_match(line, match, form)) return false;
  parsed.time = match[1];
  parsed.text = match[2];
  parsed.location = match[3];
  return true;
}
