#pragma once

#include "drive/saved_game.hpp"

namespace qm::bench {

/// Far along the road with the whole company hired.
inline drive::saved_game late_game() {
  constexpr int COMPANY = 38;
  drive::saved_game saved{.stage = 801, .gold = 1e75, .ruby = 250, .key = 4000};
  for (int index = 0; index < COMPANY; ++index) saved.levels[index] = 1 + 10 * (COMPANY - 1 - index);
  return saved;
}

}  // namespace qm::bench
