/*
 * Pulses an object's scale and shifts it at each step so that the anchor holds still; stop puts it
 * back.
 */
#include "game/ui/tween/tween_scale.hpp"

#include "game/ui/tween/tween_abstract.hpp"

namespace qm::ui {
namespace {

// At scale 0.5, an object 100 wide with anchor 0.5 moves right by 0.5 * 0.5 * 100 = 25; with
// anchor 0 it does not move.
void keep_anchor(display_object& target, const rect& origin, point anchor) {
  target.set_position(origin.x + (1 - target.scale_x) * anchor.x * origin.width,
                      origin.y + (1 - target.scale_y) * anchor.y * origin.height);
}

}  // namespace

void tween_scale::start(display_object& target, const pulse& shape) {
  stop();
  // Shared ownership keeps the object alive while the tween writes to its scale.
  target_ = target.shared_from_this();
  origin_ = {target.x, target.y, target.width(), target.height()};
  target.scale_x = shape.from.x;
  target.scale_y = shape.from.y;
  keep_anchor(target, origin_, shape.anchor);

  running_ = tween(shape.duration, shape.curve)
                 .to(target.scale_x, shape.to.x)
                 .to(target.scale_y, shape.to.y)
                 .each_step([this, anchor = shape.anchor] { keep_anchor(*target_, origin_, anchor); })
                 .then([this, on_end = shape.on_end] {
                   // Runs first so that on_end finds the object at rest and may start another
                   // pulse.
                   stop();
                   if (on_end) on_end();
                 })
                 .start();
}

bool tween_scale::stop() {
  const auto target = std::exchange(target_, nullptr);
  if (!target) return false;
  running_.cancel();
  target->set_scale(1);
  target->set_position(origin_.x, origin_.y);
  return true;
}

}  // namespace qm::ui
