/*
 * Small helpers for the HUD's controls, which move the intro on and sound a button press.
 */
#include "game/stages/game/game_ui/ui_sprite.hpp"

#include "game/sound/sound_manager.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"

namespace qm::stages::game::game_ui {

// Does nothing while the intro is not playing, so callers need not check.
void advance_intro() {
  auto& tutorials = tutorial_manager::getInstance();
  if (tutorials.is_playing(tutorial_enum::TYPE_INTRO)) tutorials.next_step();
}

void play_button_sound() { sound_manager::getInstance().play_effect(sound_enum::SOUND_BUTTON); }

}  // namespace qm::stages::game::game_ui
