#pragma once

#include "game/ui/gpu/decoration.hpp"

namespace qm::ui {

/// Turning rays, centred on its origin. Hidden before its file has arrived, it stays still.
class effect_shine : public decoration {
 public:
  explicit effect_shine(point center = {})
      : decoration("skeleton/effect/effect_shine", {.x = center.x, .y = center.y}) {}

 private:
  void init_contents() override { set_visible(visible); }
};

}  // namespace qm::ui
