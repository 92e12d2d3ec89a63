// Times taken from outside the program and their summaries, for the benchmarks under Wine.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

inline double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The value that fraction of the values do not exceed: 0.5 the median, 0.95 the p95, 1 the max.
inline double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, std::size_t(fraction * values.size()))];
}
