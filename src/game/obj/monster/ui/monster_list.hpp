#pragma once

#include "game/obj/monster/kill.hpp"
#include "game/obj/monster/ui/live_monster.hpp"

namespace qm::stages::game {
class effect_scene;
}

namespace qm::obj {

/// The field's monster layer. It holds one monster at a time, and is where that monster's events are heard.
class monster_list : public sprite {
 public:
  struct hp_change {
    double hp = 0;
    /// The seconds that the gauge should take; -1 for its usual speed.
    double duration = -1;
  };

  static constexpr event<> EVENT_ALL_MONSTER_LOADED{"event_all_monster_loaded"};
  static constexpr event<> EVENT_APPEAR_ANI_END{"event_appear_ani_end"};
  /// The full HP of a new monster.
  static constexpr event<double> EVENT_HP_RESET{"event_hp_reset"};
  static constexpr event<hp_change> EVENT_HP_REFRESH{"event_hp_refresh"};
  static constexpr event<> EVENT_CRITICAL_HIT{"event_critical_hit"};
  static constexpr event<> EVENT_DEAD_ANI_START{"event_dead_ani_start"};
  static constexpr event<kill> EVENT_DEAD_ANI_END{"event_dead_ani_end"};

  explicit monster_list(stages::game::effect_scene& effects) : effects_(effects) { touchable = false; }

  /// False while there is a monster, and for a kind that the table lacks.
  bool make_item(int index, int level, bool is_boss, double max_hp);
  void update(double elapsed);
  void refresh_position();
  void clear();
  /// Tells the player only once, since the field goes on asking for the same monster.
  void report_missing_file(const std::string& url);

  /// Null when there is none.
  live_monster* monster() const { return monster_.get(); }
  bool is_exist() const { return monster_ != nullptr; }
  bool is_dead() const { return monster_ && monster_->is_dead(); }
  stages::game::effect_scene& effects() const { return effects_; }

 private:
  stages::game::effect_scene& effects_;
  ptr<live_monster> monster_;
  std::string missing_file_;
};

}  // namespace qm::obj
