#pragma once

#include "game/conf.hpp"

namespace qm::obj::unit {

/// Whether to stop waiting for an animation that never reports its end. Debug builds wait on, so that the fault shows.
inline bool is_animation_overdue(double seconds) {
  constexpr double MAX_DURATION = 7;
  return seconds >= MAX_DURATION && !conf::is_debug();
}

}  // namespace qm::obj::unit
