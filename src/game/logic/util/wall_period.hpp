#pragma once

namespace qm::logic::util {

// Periods are saved as wall-clock milliseconds, so that they run on while the game is closed.

inline constexpr double NO_TIME = -1;

/// Only whole seconds count.
double add_seconds(double time_ms, double seconds);
/// The whole seconds from now to the end, rounded; 0 for an end that is past or `NO_TIME`.
double seconds_until(double end_ms);

/// The payload of the events that count an item's or a skill's period down.
struct period_left {
  int index = 0;
  double remain_time = 0;
};

}  // namespace qm::logic::util
