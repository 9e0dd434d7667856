#pragma once

#include "game/ui/common/list_obj.hpp"

namespace qm::stages {

/// The list of all monsters, and a button for each of their animations.
class test_controller : public sprite {
 public:
  static constexpr event<> EVENT_ANI_APPEAR{"event_ani_appear"};
  static constexpr event<> EVENT_ANI_LEFT_HIT{"event_ani_left_hit"};
  static constexpr event<> EVENT_ANI_RIGHT_HIT{"event_ani_right_hit"};
  static constexpr event<> EVENT_DEAD_MONSTER{"event_dead_monster"};
  /// The monster's index.
  static constexpr event<int> EVENT_SELECT_MONSTER{"event_select_monster"};

  test_controller();

  void select_monster(int index) { dispatch(EVENT_SELECT_MONSTER, index); }
  bool is_strong_auto_move() const { return list_->is_strong_auto_move(); }
  bool enable_click_list() const { return list_->enable_click_list(); }

 private:
  void init_list();
  void init_buttons();

  ptr<ui::list_obj> list_;
};

}  // namespace qm::stages
