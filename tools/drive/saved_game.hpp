#pragma once

#include <map>

#include "host/headless/headless_host.hpp"

namespace qm::drive {

/// A game that is under way, for scenarios and benchmarks that cannot play their way there.
struct saved_game {
  int stage = 1;
  /// Levels bought, by mercenary.
  std::map<int, int> levels;
  double gold = 0, ruby = 0, key = 0;
};

/// Lets a game that was just launched on empty saves load, and writes these. They hold from its next start.
void write_saved_game(headless_host& host, const saved_game& saved);

}  // namespace qm::drive
