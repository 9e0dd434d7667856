#pragma once

#include "engine/display/sprite.hpp"

namespace qm::ui {

enum class visual_component_enum {
  /// It moved some way, and then met an end.
  MOVE_RESULT_FAIL,
  MOVE_RESULT_OK,
  MOVE_RESULT_FAIL_ALREADY_END,
};

using move_result = visual_component_enum;

/// Content that can be moved behind a viewport: all that a decorator knows of a list.
class visual_component {
 public:
  virtual ~visual_component() = default;

  /// By whole units.
  virtual move_result move(int dx, int dy) = 0;
  virtual sprite& viewport() = 0;
};

}  // namespace qm::ui
