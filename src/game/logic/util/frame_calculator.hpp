#pragma once

#include "engine/runtime/timers.hpp"

namespace qm {

/// Measures the time from frame to frame, in seconds.
class frame_calculator {
 public:
  double update_fps() {
    const double now = now_ms();
    time_elapsed_ = (now - std::exchange(prev_time_, now)) * 0.001;
    total_game_time_ += time_elapsed_;
    return time_elapsed_;
  }

  /// Leaves the time since the last measurement uncounted.
  void reset_time() {
    prev_time_ = now_ms();
    time_elapsed_ = 0;
  }

  double time_elapsed() const { return time_elapsed_; }
  double total_game_time() const { return total_game_time_; }

 private:
  double prev_time_ = now_ms();
  double time_elapsed_ = 0;
  double total_game_time_ = 0;
};

}  // namespace qm
