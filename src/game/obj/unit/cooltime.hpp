#pragma once

#include <vector>

#include "engine/runtime/event.hpp"

namespace qm::obj::unit {

namespace cooltime_enum {
enum timer_type : int { TYPE_DURATION, TYPE_COOLTIME, TYPE_SPELL_MAD_TOUCH };
}

struct cooltime_info {
  int type = 0;
  double duration = 0;
  double current_time = 0;

  double remain_time() const { return duration - current_time; }
};

/// Timers that count the seconds their owner hands them, at most one of each type.
class cooltime : public event_dispatcher {
 public:
  /// The timer has already left the list.
  static constexpr event<cooltime_info> EVENT_COOLTIME_END{"event_cooltime_end"};
  static constexpr event<cooltime_info> EVENT_COOLTIME_1SEC_PASSED{"event_cooltime_1sec_passed"};
  static constexpr int ALL_TYPES = -1;

  /// Starts a timer, or restarts it in its place. False for a duration of 0 or less.
  bool add_item(int type, double duration);
  /// Null unless such a timer runs.
  const cooltime_info* get_item(int type) const;
  /// -1 unless such a timer runs.
  double get_remain_time(int type) const;
  bool remove_item(int type);

  /// The first timer to end ends the step too: those after it do not advance.
  void update(double elapsed, int type = ALL_TYPES);

  void reset() { timers_.clear(); }
  /// Resets for good: no timer can be added afterwards.
  void clear();

 private:
  std::vector<cooltime_info> timers_;
  bool is_released_ = false;
};

}  // namespace qm::obj::unit
