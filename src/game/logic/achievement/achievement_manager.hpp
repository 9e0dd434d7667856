#pragma once

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/logic/achievement/achievement_enum.hpp"

namespace qm::logic::achievement {

/// Feeds what the player does to the achievements, and pays their rewards.
class achievement_manager : public event_dispatcher, public singleton<achievement_manager> {
 public:
  /// Carries an achievement's index, or `ALL_ROWS`.
  static constexpr event<int> EVENT_REFRESH{"event_refresh"};
  static constexpr int ALL_ROWS = -1;

  /// Feed every unclaimed achievement of a kind. With `need_surpass` a value never falls.
  void add_value(int target_type, double delta);
  void set_value(int target_type, double value, bool need_surpass);

  bool is_enable_get(int index) const;
  /// False unless the goal is reached and not yet claimed.
  bool take_reward(int index);

  void dispatch_refresh(int index) { dispatch(EVENT_REFRESH, index); }

 private:
  friend singleton;
  achievement_manager() = default;

  void feed(int target_type, const std::function<bool(int index)>& update);
};

}  // namespace qm::logic::achievement
