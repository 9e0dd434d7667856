#pragma once

#include "engine/display/sprite.hpp"
#include "game/logic/reward/reward_enum.hpp"
#include "game/obj/monster/kill.hpp"
#include "game/obj/reward/ui/reward_goods.hpp"

namespace qm::stages::game {
class game_data;
}

namespace qm::obj {

/// The field's drop layer: decides what a kill pays, flies it to the HUD and credits each drop as it arrives.
class reward_list : public sprite {
 public:
  /// `counter_position` says where the HUD shows a kind of reward.
  explicit reward_list(std::function<point(int type)> counter_position);

  void make_using_game_data(const kill& done, const stages::game::game_data& run);
  void make_reward_gold(point from, int count, double value);
  /// Gold comes as one coin, keys and gems one by one.
  void make_touch_obj_reward(int type, double value, point from);

  int count_in_flight() const;

  /// Takes back the drops in flight without crediting them.
  void reset();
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
