/*
 * Moves each pressed object like a weight on a spring, one step a frame. The manager keeps a list
 * of springs, calls update on them and drops those that return false. A spring holds its target
 * weakly, so it never keeps an object alive.
 */
#include "game/ui/tween/tween_button.hpp"

#include <cmath>

#include "game/ui/tween/tween_abstract.hpp"

namespace qm::ui {

tween_button::tween_button(display_object& target)
    : target_(target.weak_from_this()),
      origin_{target.x, target.y, target.width(), target.height()},
      origin_scale_{target.scale_x, target.scale_y} {
  start();
}

void tween_button::start() {
  const auto target = target_.lock();
  if (!target) return;
  target->set_scale(START_SCALE);
  keep_center(*target, origin_, origin_scale_);
  // A restarted bounce must not inherit the speed of the last one.
  velocity_ = {};
}

bool tween_button::update() {
  const auto target = target_.lock();
  if (!target) return false;

  // From scale 0.8 with rest 1, the first step gives x a speed of 0.2 * 0.2 * 0.91 = 0.0364 and y
  // half of that.
  velocity_.x = (velocity_.x + SPRING_VX * (origin_scale_.x - target->scale_x)) * FRICTION;
  velocity_.y = (velocity_.y + SPRING_VY * (origin_scale_.y - target->scale_y)) * FRICTION;
  target->scale_x += velocity_.x;
  target->scale_y += velocity_.y;

  const bool has_settled = std::abs(origin_scale_.x - target->scale_x) <= STOP_VALUE &&
                           std::abs(origin_scale_.y - target->scale_y) <= STOP_VALUE;
  // Both axes must be near rest in the same frame. The scale then snaps to the exact rest, so no
  // remainder is left to build up over many presses.
  if (has_settled) {
    target->scale_x = origin_scale_.x;
    target->scale_y = origin_scale_.y;
    target_.reset();
  }
  keep_center(*target, origin_, origin_scale_);
  return !has_settled;
}

void tween_button_manager::add(display_object& target) {
  for (tween_button& spring : springs_) {
    if (spring.moves(target)) return spring.start();
  }
  springs_.emplace_back(target);
}

bool tween_button_manager::remove(const display_object& target) {
  return std::erase_if(springs_, [&](const tween_button& spring) { return spring.moves(target); }) > 0;
}

void tween_button_manager::update() {
  // The first spring to settle ends the pass; those behind it go on in the next frame.
  for (auto spring = springs_.begin(); spring != springs_.end(); ++spring) {
    if (!spring->update()) {
      springs_.erase(spring);
      // The erase invalidates the iterator, so the loop cannot go on with it.
      return;
    }
  }
}

}  // namespace qm::ui
