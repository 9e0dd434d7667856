#pragma once

#include "engine/display/sprite.hpp"

namespace qm::stages::game {

class stage_field;

/// An invisible sheet under the HUD that turns the touches which reach it into hits on the monster.
class touch_scene : public sprite {
 public:
  explicit touch_scene(stage_field& field);

 private:
  void attack(touch_event touches);

  stage_field& field_;
  connection listening_;
};

}  // namespace qm::stages::game
