/*
 * Shows the seconds left, and changes picture, text colour and shadow just when the time crosses
 * the warning limit, in either direction.
 */
#include "game/stages/game/game_ui/boss_timer/boss_timer.hpp"

#include <fmt/core.h>

#include <cmath>

namespace qm::stages::game::game_ui {

boss_timer::boss_timer()
    : img_(add<image>(ingame_texture(ui::art::timer))), txt_(ui::init_caption(*this, {54, 11, 93, 28}, 21)) {
  txt_->set_align(h_align::right, v_align::center);
}

void boss_timer::set_info(double seconds_left) {
  // Rounding down keeps text and colour in step: 4.97 reads 4.9sec in red, where ordinary rounding
  // would give a red 5.0sec.
  ui::write(*txt_, fmt::format("{:.1f}sec", std::floor(seconds_left * 10) / 10));

  const bool is_warning = seconds_left < WARNING_SECONDS;
  if (std::exchange(is_warning_, is_warning) == is_warning) return;
  img_->set_texture(ingame_texture(is_warning ? ui::art::timer_red : ui::art::timer));
  txt_->set_color(is_warning ? 0xFF0000 : ui::WHITE);
  // The warning face is pale, and an outline would only muddy the red.
  txt_->set_shadow(is_warning ? text_shadow{} : ui::make_drop_shadow());
}

}  // namespace qm::stages::game::game_ui
