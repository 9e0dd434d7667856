#pragma once

#include <optional>

#include "engine/runtime/signal.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

/// Whole milliseconds since the program started.
double now_ms();
/// Whole milliseconds since 1970 by the device's clock, which the user may set either way.
double wall_ms();

/// Calls back once, in a later turn of the loop.
connection delay(double ms, std::function<void()> callback);
/// Calls back at every interval. Intervals that were slept through are not made up for.
connection every(double ms, std::function<void()> callback);

/// Runs the timers, in the order they fall due; those due together run in the order they were set.
class scheduler : public singleton<scheduler> {
 public:
  connection schedule(double ms, bool repeats, std::function<void()> callback);
  /// Runs a task that nobody can cancel in the next turn. Hosts deliver their replies with it.
  void post(std::function<void()> task);

  void run_due();
  std::optional<double> next_due_ms() const;

 private:
  friend singleton;
  scheduler() = default;

  struct timer;
  struct entry {
    double due_ms;
    std::weak_ptr<timer> target;
  };

  void enqueue(entry added);

  std::vector<entry> queue_;
  std::vector<entry> running_;
  connections posted_;
};

}  // namespace qm
