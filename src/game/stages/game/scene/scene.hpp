#pragma once

#include "engine/display/sprite.hpp"

namespace qm::stages::game {

/// The field's layers, bottom first.
enum class scene_enum {
  SCENE_START,
  SCENE_BG = SCENE_START,
  SCENE_CHARACTER,
  SCENE_TOUCH,
  SCENE_TOUCH_OBJ,
  SCENE_UI,
  SCENE_EFFECT,
  SCENE_REWARD,
  SCENE_MAX,
};

/// Keeps what the field shows in a fixed order, whatever is built first.
class scene : public sprite {
 public:
  scene() {
    for (auto& each : layers_) each = add<sprite>();
  }

  sprite& layer(scene_enum id) { return *layers_.at(static_cast<std::size_t>(id)); }

 private:
  std::array<ptr<sprite>, static_cast<std::size_t>(scene_enum::SCENE_MAX)> layers_;
};

}  // namespace qm::stages::game
