#pragma once

#include "game/tutorial/logic/tutorial_enum.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::stages::game::game_ui {

/// Base of the HUD's widgets.
class ui_sprite : public sprite {
 public:
  /// Follows the HUD as a whole.
  virtual void set_visible(bool is_visible) { is_visible ? show() : hide(); }

  virtual void show() {
    kill_tweens();
    visible = true;
    alpha = 1;
  }

  virtual void hide() {
    kill_tweens();
    visible = false;
  }
};

/// A widget that is hidden until the battle shows it. Taps pass through it.
class battle_sprite : public ui_sprite {
 public:
  battle_sprite() { visible = touchable = false; }

  void set_visible(bool is_visible) override {
    if (!is_visible) hide();
  }
};

/// What the tutorial leaves uncovered of a control.
inline tutorial_target_rect target_rect_of(const display_object& control) {
  const point corner = ui::get_root_pos(control);
  return rect{corner.x, corner.y, control.width() * 0.85, control.height() * 0.9};
}

/// The player has done what the intro was waiting for, if that is running.
void advance_intro();
void play_button_sound();

}  // namespace qm::stages::game::game_ui
