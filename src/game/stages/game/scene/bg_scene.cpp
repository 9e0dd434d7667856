#include "game/stages/game/scene/bg_scene.hpp"

#include "engine/runtime/runtime.hpp"

namespace qm::stages::game {
namespace {

constexpr int SHAKE_STEPS = 20;
constexpr double SHAKE_REACH = 15;
/// The picture grows while it shakes, so that its edges stay off the screen.
constexpr double SHAKE_SCALE = 1.1;
constexpr point SHAKE_BASE{(1 - SHAKE_SCALE) / 2 * 960, (1 - SHAKE_SCALE) / 2 * 540};

}  // namespace

void bg_scene::shake_start() {
  shake_steps_ = SHAKE_STEPS;
  set_scale(SHAKE_SCALE);
  set_position(SHAKE_BASE.x, SHAKE_BASE.y);
}

void bg_scene::shake_end() {
  shake_steps_ = 0;
  set_scale(1);
  set_position(0, 0);
}

void bg_scene::update() {
  if (shake_steps_ == 0) return;
  x = SHAKE_BASE.x + random_between(-SHAKE_REACH, SHAKE_REACH);
  y = SHAKE_BASE.y + random_between(-SHAKE_REACH, SHAKE_REACH);
  if (--shake_steps_ == 0) shake_end();
}

}  // namespace qm::stages::game
