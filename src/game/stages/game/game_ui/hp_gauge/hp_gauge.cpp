/*
 * Shows hit points as a bar and a whole number. `reset` jumps to a value, while `set_info` slides
 * there through repeated calls of `display`, or jumps on a low-spec device.
 */
#include "game/stages/game/game_ui/hp_gauge/hp_gauge.hpp"

#include <cmath>

#include "game/conf.hpp"
#include "game/logic/digit/digit_manager.hpp"

namespace qm::stages::game::game_ui {

hp_gauge::hp_gauge() {
  ui::init_img(*this, "hp_gauge/hp_back");
  bar_ = add<gauge>(ingame_texture(ui::art::hp_gauge), gauge::direction::horizontal);
  bar_->x = 2;
  ui::init_img(*this, ui::art::hp_gauge_bg);
  txt_ = ui::init_caption(*this, {25, 12, 265, 22}, 18);
  slide_.set_callback([this](double value) { display(value); });
}

void hp_gauge::reset(double value, double max) {
  max_value_ = max;
  // Emptied so that the number is written again even if it equals the last one.
  current_value_.reset();
  slide_.reset(value);
  display(value);
}

void hp_gauge::set_info(double value, double duration) {
  if (conf::is_low_spec()) return display(value);
  slide_.set_value(value, duration < 0 ? std::nullopt : std::optional(duration));
}

void hp_gauge::display(double value) {
  // A maximum below 1 leaves the bar as it is, which also avoids dividing by zero.
  if (max_value_ >= 1) bar_->ratio = std::clamp(value / max_value_, 0.0, 1.0);

  const double whole = std::floor(value);
  // A slide from 99.7 to 99.2 moves the bar but writes 99 once.
  if (std::exchange(current_value_, whole) == whole) return;
  txt_->visible = whole >= 1;
  ui::write(*txt_, logic::digit::digit_manager::getInstance().make_convert_value(whole, true));
}

}  // namespace qm::stages::game::game_ui
