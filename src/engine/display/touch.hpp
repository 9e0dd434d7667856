#pragma once

#include <span>

#include "engine/runtime/geometry.hpp"

namespace qm {

enum class touch_phase { began, moved, ended };

struct touch {
  /// Tells the fingers apart from `began` to `ended`.
  int id = 0;
  touch_phase phase = touch_phase::began;
  /// In screen pixels.
  point position;
  /// The touch ended without the finger lifting, as when the game goes to the background: it is no click.
  bool cancelled = false;
};

/// The touches of one input event that began on an object or on one of its descendants; never empty.
using touch_event = std::span<const touch>;

}  // namespace qm
