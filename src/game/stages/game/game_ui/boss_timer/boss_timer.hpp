#pragma once

#include "game/stages/game/game_ui/ui_sprite.hpp"

namespace qm::stages::game::game_ui {

/// The time left against a big boss, to a tenth of a second; red when it is nearly up.
class boss_timer : public battle_sprite {
 public:
  static constexpr double WARNING_SECONDS = 5;

  boss_timer();

  void set_info(double seconds_left);
  rect local_bounds() const override { return {0, 0, 147, 50}; }

 private:
  ptr<image> img_;
  ptr<text_field> txt_;
  bool is_warning_ = false;
};

}  // namespace qm::stages::game::game_ui
