#pragma once

#include "game/stages/game/effect/damage_string_effect.hpp"
#include "game/stages/game/effect/particle_effect.hpp"
#include "game/stages/game/effect/skeleton_effect.hpp"
#include "game/stages/game/effect/sprite_effect.hpp"

namespace qm::stages::game {

/// The one way to the battle's effects. Nobody keeps or stops an effect: each removes itself when it has played.
class effect_scene : public sprite {
 public:
  effect_scene() { touchable = false; }

  /// False when nothing was made: the id has no art, or a damage number has no `hit`.
  bool make(effect_enum type, point place, const std::optional<damage_info>& hit = {}) {
    if (type != effect_enum::TYPE_DAMAGE_STRING) return skeletons_->make(type, place) || particles_->make(type, place);
    if (hit) add<damage_string_effect>(*hit)->set_position(place.x, place.y);
    return hit.has_value();
  }

  game::sprite_effect& sprite_effect() { return *sprites_; }

 private:
  ptr<game::sprite_effect> sprites_ = add<game::sprite_effect>();
  ptr<particle_effect> particles_ = add<particle_effect>();
  ptr<skeleton_effect> skeletons_ = add<skeleton_effect>();
};

}  // namespace qm::stages::game
