#pragma once

#include "engine/display/sprite.hpp"

namespace qm::stages::game {

struct damage_info {
  double damage = 0;
  bool is_critical = false;
  /// The side to which the number falls.
  bool is_right = true;
};

/// The amount of a hit, centred on the effect's origin. It jumps up, falls away to one side, fades and removes itself.
class damage_string_effect : public sprite {
 public:
  explicit damage_string_effect(const damage_info& hit);
};

}  // namespace qm::stages::game
