/*
 * Counts by tweening the value and the time left together, and reports after each step.
 */
#include "game/ui/tween/tween_number.hpp"

#include "engine/runtime/tween.hpp"

namespace qm::ui {

void tween_number::reset(double value) {
  // Set before the stop, which takes the value over as the target.
  tween_score_ = reported_ = value;
  stop();
}

bool tween_number::set_value(double target, std::optional<double> duration) {
  if (target == target_) return false;
  target_ = target;
  seconds_left_ = duration.value_or(seconds_for_next_count());
  running_ = tween(seconds_left_, easing::linear)
                 .to(tween_score_, target)
                 .to(seconds_left_, 0)
                 .each_step([this] { report(); })
                 .start();
  return true;
}

void tween_number::stop() {
  running_.cancel();
  target_ = tween_score_;
  seconds_left_ = 0;
}

double tween_number::seconds_for_next_count() const {
  constexpr double SHORTEST_COUNT = 0.1;
  // With 0.3 seconds left, a new target gets those 0.3; with less than 0.1, the full duration, so
  // the number does not jump.
  return seconds_left_ < SHORTEST_COUNT ? duration_ : seconds_left_;
}

void tween_number::report() {
  if (std::exchange(reported_, tween_score_) != tween_score_ && on_value_) on_value_(tween_score_);
}

}  // namespace qm::ui
