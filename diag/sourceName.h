// The location of a log line names the calling source file without folder or extension,
// "(Banner:72)". The build gives __FILE__ as a full path with forward slashes on Linux and
// with backslashes elsewhere, so the name is cut out of it here, at compile time.
#pragma once

#include <cstddef>

template <std::size_t N>
struct SourceName {
  char text[N];
};

template <std::size_t N>
constexpr SourceName<N> makeSourceName(const char (&path)[N]) {
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (path[i] == '/' || path[i] == '\\') start = i + 1;
  }
  std::size_t end = N - 1;
  for (std::size_t i = end; i > start; --i) {
    if (path[i - 1] == '.') {
      end = i - 1;
      break;
    }
  }
  SourceName<N> name{};
  for (std::size_t i = start; i < end; ++i) name.text[i - start] = path[i];
  return name;
}

// The calling file's name, e.g. "Banner" in banner/Banner.cpp; a constant made by the compiler.
#define SOURCE_NAME                                                  \
  ([]() -> const char* {                                             \
    static constexpr auto sourceName = makeSourceName(__FILE__);     \
    return sourceName.text;                                          \
  }())

// The caller's location as Logger::log takes it: source name and line.
#define LOG_HERE SOURCE_NAME, __LINE__
