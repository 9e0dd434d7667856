#pragma once

#include "engine/display/sprite.hpp"
#include "game/stages/game/effect/effect_enum.hpp"

namespace qm::stages::game {

/// The layer of the skeletal effects, each of which plays once and removes itself.
class skeleton_effect : public sprite {
 public:
  /// Fetches their files, so that even the first hit shows its spark in the very next frame.
  skeleton_effect();

  /// False for an effect of another kind.
  bool make(effect_enum type, point place);

 private:
  connections preloading_;
};

}  // namespace qm::stages::game
