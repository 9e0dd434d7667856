#pragma once

#include <optional>

#include "engine/render/texture.hpp"
#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/logic/levelup/levelup_enum.hpp"
#include "game/logic/shop/shop_enum.hpp"

namespace qm::logic::levelup {

/// Sells mercenary levels, and knows what each level costs and deals.
class levelup_manager : public event_dispatcher, public singleton<levelup_manager> {
 public:
  static constexpr event<> EVENT_REFRESH{"event_refresh"};
  static constexpr event<> EVENT_RESET{"event_reset"};

  shop::shop_enum::buy_result buy_level(int index, int count = 1);

  /// The gold that takes a mercenary to that level from the one below; -1 above the maximum level.
  double calc_cost(int level, int index) const;
  /// Both levels are included.
  double calc_cost_total(int index, int from, int to) const;
  /// With milestones and dragon heart; -1 above the maximum level.
  double calc_damage(int buff_type, int level, int index, bool recompute = false) const;
  /// The percent that the mercenary's milestones add to all gold.
  int calc_passive_gold_add(int index, int level) const;

  /// Who is due a dragon heart for clearing that stage: the last hired mercenary in the list who has none.
  std::optional<int> find_dragon_heart_taker(int cleared_stage) const;

  /// The position of the last row that the mercenary tab has revealed.
  int last_item_index() const { return last_item_index_; }
  void set_last_item_index(int position);
  void reset() { last_item_index_ = 0; }

  void dispatch_refresh() { dispatch(EVENT_REFRESH); }
  void dispatch_reset() { dispatch(EVENT_RESET); }

  /// The icon of a damage kind; empty for an unknown one.
  texture get_buff_texture(int buff_type) const;

 private:
  friend singleton;
  levelup_manager() = default;

  int last_item_index_ = 0;
};

}  // namespace qm::logic::levelup
