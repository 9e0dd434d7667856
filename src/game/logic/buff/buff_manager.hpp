#pragma once

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/logic/buff/buff_enum.hpp"
#include "game/logic/shop/shop_enum.hpp"

namespace qm::logic::buff {

/// Sells buff levels for keys, and knows what each level costs and gives.
class buff_manager : public event_dispatcher, public singleton<buff_manager> {
 public:
  /// Carries the buff's index.
  static constexpr event<int> EVENT_REFRESH{"event_refresh"};
  static constexpr event<> EVENT_RESET{"event_reset"};

  shop::shop_enum::buy_result buy_level(int index);

  /// In percent; -1 for a level that is not sold.
  double calc_buff(int index, int level) const;
  /// In keys; -1 above the maximum level.
  double calc_cost(int index, int level) const;
  int max_level(int index) const;

  void dispatch_refresh(int index) { dispatch(EVENT_REFRESH, index); }
  void dispatch_reset() { dispatch(EVENT_RESET); }

 private:
  friend singleton;
  buff_manager() = default;
};

}  // namespace qm::logic::buff
