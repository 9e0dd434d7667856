#pragma once

#include "engine/display/sprite.hpp"
#include "game/stages/game/effect/effect_enum.hpp"

namespace qm::stages::game {

/// The layer of the particle effects, each of which bursts once and removes itself.
class particle_effect : public sprite {
 public:
  /// False for an effect of another kind.
  bool make(effect_enum type, point place);
};

}  // namespace qm::stages::game
