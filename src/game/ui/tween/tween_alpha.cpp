/*
 * Builds fades and blinks out of single fades of the target's alpha, each passed to the base
 * class's run.
 */
#include "game/ui/tween/tween_alpha.hpp"

namespace qm::ui {

void tween_alpha::start_show(std::function<void()> on_end) {
  target_.alpha = options_.alpha_down;
  run(tween_enum::STATE_PLAYING_SHOW, fade_to(options_.alpha_up), std::move(on_end));
}

void tween_alpha::start_hide(std::function<void()> on_end) {
  target_.alpha = options_.alpha_up;
  run(tween_enum::STATE_PLAYING_HIDE, fade_to(options_.alpha_down), std::move(on_end));
}

void tween_alpha::start(int repeat, std::function<void()> on_end) {
  // Each cycle starts the next with one less: 3 leads to 2, then 1, then on_end. Zero also blinks
  // once, as the count is checked after the cycle.
  const auto count_cycle = [this, repeat, on_end = std::move(on_end)] {
    if (repeat == FOREVER || repeat > 1) {
      start(repeat == FOREVER ? FOREVER : repeat - 1, on_end);
    } else if (on_end) {
      on_end();
    }
  };
  run(tween_enum::STATE_PLAYING, fade_to(options_.alpha_down).after(options_.delay),
      [this, count_cycle] { run(tween_enum::STATE_PLAYING, fade_to(options_.alpha_up), count_cycle); });
}

tween tween_alpha::fade_to(double alpha) { return tween(options_.duration, easing::linear).to(target_.alpha, alpha); }

}  // namespace qm::ui
