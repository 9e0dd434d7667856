/*
 * Keeps a short list of timers that move only when update is called, and reports whole seconds and
 * endings as events. Lookups go by type, and add_item overwrites a running timer of the same type,
 * which keeps the types unique.
 */
#include "game/obj/unit/cooltime.hpp"

#include <algorithm>
#include <cmath>

namespace qm::obj::unit {

namespace {

auto of_type(int type) {
  return [type](const cooltime_info& timer) { return timer.type == type; };
}

}  // namespace

bool cooltime::add_item(int type, double duration) {
  // Written as a negation so that a duration that is not a number is refused too.
  if (is_released_ || !(duration > 0)) return false;
  const auto running = std::find_if(timers_.begin(), timers_.end(), of_type(type));
  (running == timers_.end() ? timers_.emplace_back() : *running) = {type, duration};
  return true;
}

const cooltime_info* cooltime::get_item(int type) const {
  const auto running = std::find_if(timers_.begin(), timers_.end(), of_type(type));
  return running == timers_.end() ? nullptr : &*running;
}

double cooltime::get_remain_time(int type) const {
  const cooltime_info* timer = get_item(type);
  return timer ? timer->remain_time() : -1;
}

bool cooltime::remove_item(int type) { return std::erase_if(timers_, of_type(type)) > 0; }

void cooltime::update(double elapsed, int type) {
  // By position and with a copy, since a listener may change the list.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (type != ALL_TYPES && timers_[i].type != type) continue;
    const double seconds_before = std::floor(timers_[i].current_time);
    timers_[i].current_time += elapsed;
    const cooltime_info timer = timers_[i];

    if (timer.current_time >= timer.duration) {
      // Removed before the event, so that a listener can start the same type again. The removal
      // also shifts the later timers, so the loop cannot go on from this position.
      remove_item(timer.type);
      dispatch(EVENT_COOLTIME_END, timer);
      return;
    }
    // A step from 1.9 to 2.1 reports once, and so does a long one from 0.5 to 3.2.
    if (std::floor(timer.current_time) != seconds_before) dispatch(EVENT_COOLTIME_1SEC_PASSED, timer);
  }
}

void cooltime::clear() {
  reset();
  is_released_ = true;
}

}  // namespace qm::obj::unit
