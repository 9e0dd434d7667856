/*
 * Tweens scale and alpha together between two fixed looks, and moves the target at each step to
 * hold its centre.
 */
#include "game/ui/tween/tween_pop.hpp"

namespace qm::ui {

tween_pop::tween_pop(display_object& target, double show_seconds, double hide_seconds)
    : tween_abstract(target), show_seconds_(show_seconds), hide_seconds_(hide_seconds) {
  // Measured now, so the target should already stand at its place and full size, unless
  // set_origin_info follows.
  set_origin_info({target.x, target.y, target.width(), target.height()});
}

void tween_pop::start_show(std::function<void()> on_end) {
  run(tween_enum::STATE_PLAYING_SHOW, between(HIDDEN, SHOWN, tween(show_seconds_, easing::back_out)),
      std::move(on_end));
}

void tween_pop::start_hide(std::function<void()> on_end) {
  run(tween_enum::STATE_PLAYING_HIDE, between(SHOWN, HIDDEN, tween(hide_seconds_)), std::move(on_end));
}

tween tween_pop::between(look from, look to, tween timing) {
  // The first look is applied at once, so a start in mid-motion jumps to it instead of going on
  // from the present scale.
  target_.set_scale(from.scale);
  target_.alpha = from.alpha;
  keep_center(target_, origin_);
  return std::move(timing)
      .to(target_.scale_x, to.scale)
      .to(target_.scale_y, to.scale)
      .to(target_.alpha, to.alpha)
      .each_step([this] {
        // The overshoot is meant for the scale alone.
        target_.alpha = std::min(target_.alpha, 1.0);
        keep_center(target_, origin_);
      });
}

}  // namespace qm::ui
