/*
 * Works out when a period ends and how many seconds of it remain.
 */
#include "game/logic/util/wall_period.hpp"

#include "engine/runtime/numbers.hpp"
#include "engine/runtime/timers.hpp"

namespace qm::logic::util {

double add_seconds(double time_ms, double seconds) { return time_ms + 1000 * std::trunc(seconds); }

double seconds_until(double end_ms) {
  // 1500 ms left give 2, and 400 ms give 0.
  const double seconds = round_half_up((end_ms - wall_ms()) / 1000);
  return end_ms != NO_TIME && seconds >= 1 ? seconds : 0;
}

}  // namespace qm::logic::util
