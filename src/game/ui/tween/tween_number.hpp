#pragma once

#include <optional>

#include "engine/runtime/connection.hpp"

namespace qm::ui {

/// Counts evenly to a target and reports every new value on the way.
class tween_number {
 public:
  explicit tween_number(double duration = 0.5) : duration_(duration) {}
  tween_number(const tween_number&) = delete;

  void set_callback(std::function<void(double)> on_value) { on_value_ = std::move(on_value); }
  /// Stops and jumps to a value, which is not reported.
  void reset(double value = 0);
  /// Without a duration, a new target is reached when the count that runs would have ended. False when the number is
  /// at that target, or on its way there, already.
  bool set_value(double target, std::optional<double> duration = {});
  /// The value stays where it is.
  void stop();

  double value() const { return tween_score_; }

 private:
  double seconds_for_next_count() const;
  void report();

  double duration_;
  std::function<void(double)> on_value_;
  double tween_score_ = 0;
  double reported_ = 0;
  double target_ = 0;
  double seconds_left_ = 0;
  connection running_;
};

}  // namespace qm::ui
