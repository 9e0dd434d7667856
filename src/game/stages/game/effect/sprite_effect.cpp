/*
 * Plays the caller's textures once at 24 frames a second and then removes the animation; an empty
 * list is refused before a child is added.
 */
#include "game/stages/game/effect/sprite_effect.hpp"

#include "engine/motion/frame_animation.hpp"

namespace qm::stages::game {
namespace {

class sprite_effect_data : public frame_animation {
 public:
  explicit sprite_effect_data(std::vector<texture> frames) : frame_animation(std::move(frames), FRAMES_PER_SECOND) {
    start(false);
  }

 private:
  static constexpr double FRAMES_PER_SECOND = 24;

  // Member initialisers run before the constructor's body, so this listens before `start` is
  // called.
  connection completion_ = on_complete([this] { remove_from_parent(); });
};

}  // namespace

bool sprite_effect::make(std::vector<texture> frames, point place) {
  if (frames.empty()) return false;
  add<sprite_effect_data>(std::move(frames))->set_position(place.x, place.y);
  return true;
}

}  // namespace qm::stages::game
