#pragma once

#include "game/obj/monster/logic/monster_states.hpp"
#include "game/obj/monster/ui/monster_figure.hpp"

namespace qm::obj {

class monster_list;

struct hit {
  double damage = 0;
  bool may_be_critical = false;
  /// Where the finger struck. Only a tap shows a spark and a number and makes a sound.
  std::optional<point> tap;
};

/// The monster being fought: its HP and the states of its life. It reports through its list.
class live_monster : public monster_figure {
 public:
  live_monster(const monster::data::monster_data& record, int level, bool is_boss, double max_hp, monster_list& owner);

  int lv() const { return level_; }
  double hp() const { return hp_; }
  bool is_boss() const { return is_boss_; }
  bool is_dead() const { return !(hp_ > 0); }
  bool is_enable_hurt_state() const;

  void update(double elapsed) { machine_.update(elapsed); }
  void refresh_position();

  /// One tap with the player's tap damage, at a place of the field.
  void touch_attack(point place, bool recoils);
  /// False for less than 1 damage, and while the monster appears or dies.
  bool hurt(const hit& blow);

  // For the states.
  qm::state_machine<live_monster>& state_machine() { return machine_; }
  monster_state_memory& memory() { return memory_; }
  void appear_ani_end();
  void dead_ani_start();
  void dead_ani_end();

  void clear() override;

 private:
  void on_loaded() override;
  void on_load_failed(const std::string& url) override;
  void on_ani_complete(std::string_view name) override;
  void show_tap(point place, double damage, bool is_critical);
  /// Where its damage numbers and its death show.
  point effect_pos() const;

  monster_list& owner_;
  int level_;
  bool is_boss_;
  double hp_;
  qm::state_machine<live_monster> machine_{*this};
  monster_state_memory memory_;
};

}  // namespace qm::obj
