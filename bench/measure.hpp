/*
 * Times a piece of work on the steady clock, picks a quantile from the samples and prints it as a
 * line of name and value.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace qm::bench {

inline double milliseconds_of(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The median is at 0.5.
inline double quantile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // Rounds down: 100 samples at 0.5 give index 49.
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

inline void report(std::string_view name, double value) { fmt::print("{} {:.3f}\n", name, value); }

}  // namespace qm::bench
