#pragma once

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/logic/skill/skill_enum.hpp"
#include "game/logic/util/wall_period.hpp"

namespace qm::logic::skill {

/// The rules of using a skill.
class skill_manager : public event_dispatcher, public singleton<skill_manager> {
 public:
  /// A new level of the cloak has changed a running cooldown; the time is -1 when it ended it.
  static constexpr event<util::period_left> EVENT_REFRESH_COOLTIME{"event_refresh_cooltime"};
  /// Likewise for the hat and an active period.
  static constexpr event<util::period_left> EVENT_REFRESH_REMAIN_TIME{"event_refresh_remain_time"};

  /// False when the skill is locked or its gems are short. It is for the caller to wait for the cooldown.
  bool use_skill(int index);
  bool has_enough_rebirth_count(int index) const;

  /// Recompute the totals that a skill bears on, when it starts and when it ends.
  void add_effect(int index);
  void restore_effect(int index);

  void dispatch_refresh_cooltime(int index, double remain) { dispatch(EVENT_REFRESH_COOLTIME, {index, remain}); }
  void dispatch_refresh_remain_time(int index, double remain) { dispatch(EVENT_REFRESH_REMAIN_TIME, {index, remain}); }

 private:
  friend singleton;
  skill_manager() = default;
};

}  // namespace qm::logic::skill
