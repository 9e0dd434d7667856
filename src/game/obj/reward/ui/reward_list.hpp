#pragma once

#include "engine/display/sprite.hpp"
#include "game/logic/stage_data/battle_pay.hpp"
#include "game/obj/reward/ui/reward_goods.hpp"

namespace qm::obj {

/// The field's drop layer: flies what a fight pays to the HUD, piece by piece, and credits each piece as it arrives.
class reward_list : public sprite {
 public:
  using pay = logic::stage_data::battle_pay::pay;

  /// `counter_position` says where the HUD shows a kind of reward.
  explicit reward_list(std::function<point(int type)> counter_position);

  void drop(const pay& paid, point from);
  /// The same a moment later, as a boss falls.
  void drop_after_boss(const pay& paid, point from);

  int count_in_flight() const;

  /// Takes back the drops in flight without crediting them, for a run that another takes the place of.
  void reset();
  /// Credits at once the drops in flight, for a fight that is begun again: what was won stays won.
  void land();
  void clear() { reset(); }

 private:
  static constexpr std::size_t TYPES = 3;

  void make_items(int type, int count, double value, point from);
  void credit(int type, double value);
  void dispatch_refresh() const;

  std::function<point(int type)> counter_position_;
  std::vector<ptr<reward_goods>> pool_;
  /// The kinds dropped since the field was last empty of drops.
  std::array<bool, TYPES> was_made_{};
  int credited_count_ = 0;
  connection boss_drops_;
};

}  // namespace qm::obj
