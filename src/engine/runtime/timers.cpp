/*
 * Keeps timers in a queue sorted by due time and runs those that are due when `run_due` is called.
 * The queue holds only weak references, so a timer lives through the connection that `schedule`
 * returns; `post` keeps that connection itself. `run_due` moves the due entries to a second list
 * before it calls any of them, so callbacks can change the queue freely.
 */
#include "engine/runtime/timers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.hpp"

namespace qm {

double now_ms() { return std::floor(runtime::current().system().monotonic_ms()); }
double wall_ms() { return std::floor(runtime::current().system().wall_ms()); }

connection delay(double ms, std::function<void()> callback) {
  return scheduler::getInstance().schedule(ms, false, std::move(callback));
}

connection every(double ms, std::function<void()> callback) {
  return scheduler::getInstance().schedule(ms, true, std::move(callback));
}

struct scheduler::timer : slot {
  std::function<void()> call;
  std::optional<double> interval_ms;
  std::optional<counted<timer_kind>> pending{std::in_place};
};

connection scheduler::schedule(double ms, bool repeats, std::function<void()> callback) {
  auto added = std::make_shared<timer>();
  added->call = std::move(callback);
  // At least 1 ms, so that a repeat falls due after the turn that queues it.
  if (repeats) added->interval_ms = std::max(1.0, ms);
  enqueue({now_ms() + std::max(0.0, ms), added});
  return connection(added);
}

void scheduler::post(std::function<void()> task) { keep(posted_, schedule(0, false, std::move(task))); }

void scheduler::enqueue(entry added) {
  // Finds the first entry due later, so a new timer due at 50 goes behind those already due at 50.
  const auto later = std::upper_bound(queue_.begin(), queue_.end(), added.due_ms,
                                      [](double due_ms, const entry& each) { return due_ms < each.due_ms; });
  queue_.insert(later, std::move(added));
}

void scheduler::run_due() {
  const double now = now_ms();
  // What the callbacks schedule waits for the next turn, even with no delay.
  const auto later = std::find_if(queue_.begin(), queue_.end(), [&](const entry& each) { return each.due_ms > now; });
  running_.assign(queue_.begin(), later);
  queue_.erase(queue_.begin(), later);

  for (const entry& each : running_) {
    const auto due = each.target.lock();
    if (!due || !due->active) continue;
    if (due->interval_ms) {
      // With an interval of 100 and a due time of 100, a run at 130 queues 200, but a run at 250
      // queues 350.
      const double next_ms = each.due_ms + *due->interval_ms;
      enqueue({next_ms > now ? next_ms : now + *due->interval_ms, due});
      due->call();
    } else {
      due->active = false;
      due->pending.reset();
      // Moved out first, so what the callback captured is freed once it has run.
      std::exchange(due->call, nullptr)();
    }
  }
  running_.clear();
}

std::optional<double> scheduler::next_due_ms() const {
  for (const entry& each : queue_) {
    if (!each.target.expired()) return each.due_ms;
  }
  return std::nullopt;
}

}  // namespace qm
