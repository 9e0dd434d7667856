#pragma once

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/logic/item/item_enum.hpp"
#include "game/logic/shop/shop_enum.hpp"
#include "game/logic/util/wall_period.hpp"

namespace qm::logic::item {

/// Sells and starts items, and knows what each level costs and gives.
class item_manager : public event_dispatcher, public singleton<item_manager> {
 public:
  /// Carries the item's index.
  static constexpr event<int> EVENT_REFRESH{"event_refresh"};
  /// Every second of a running period, with the whole seconds that are left.
  static constexpr event<util::period_left> EVENT_REFRESH_REMAIN_TIME{"event_refresh_remain_time"};
  static constexpr event<> EVENT_RESET{"event_reset"};

  /// For the two timed items this only asks for a video; `use_item` follows when it has been watched.
  shop::shop_enum::buy_result buy_level(int index);
  void use_item(int index);

  /// The price in gems and the effect; -1 where there is none.
  double calc_cost(int index, int level) const;
  double calc_buff(int index, int level) const;
  int max_level(int index) const;

  /// Recompute the totals that a timed item bears on, when it starts and when it ends.
  void add_effect(int index);
  void restore_effect(int index) { add_effect(index); }

  void dispatch_refresh(int index) { dispatch(EVENT_REFRESH, index); }
  void dispatch_refresh_remain_time(int index, double remain) { dispatch(EVENT_REFRESH_REMAIN_TIME, {index, remain}); }
  void dispatch_reset() { dispatch(EVENT_RESET); }

 private:
  friend singleton;
  item_manager() = default;

  void start_item(int index);
};

}  // namespace qm::logic::item
