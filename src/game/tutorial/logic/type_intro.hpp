#pragma once

#include "game/tutorial/logic/type_abstract.hpp"

namespace qm {

/// Leads a new player through the first two waves, the first two purchases and the menu.
class type_intro : public type_abstract {
 public:
  explicit type_intro(tutorial& display) : type_abstract(tutorial_enum::TYPE_INTRO, display, tutorial_enum::STEP_END) {}

  bool set_step(int step, const tutorial_target_rect& target) override;

 private:
  void ask_for(tutorial_enum::state_change control);
  void point_at(const tutorial_target_rect& target);
  void point_at_monster();
  void point_at_both_sides();
  void highlight_free_gold();
};

}  // namespace qm
