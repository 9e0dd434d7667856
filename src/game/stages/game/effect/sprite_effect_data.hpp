#pragma once

#include "engine/motion/frame_animation.hpp"

namespace qm::stages::game {

/// An effect drawn frame by frame, which plays once and removes itself. No effect id has such frames at present.
class sprite_effect_data : public frame_animation {
 public:
  explicit sprite_effect_data(std::vector<texture> frames) : frame_animation(std::move(frames), FRAMES_PER_SECOND) {
    start(false);
  }

 private:
  static constexpr double FRAMES_PER_SECOND = 24;

  connection completion_ = on_complete([this] { remove_from_parent(); });
};

}  // namespace qm::stages::game
