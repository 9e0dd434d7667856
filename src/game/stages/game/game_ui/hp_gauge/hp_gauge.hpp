#pragma once

#include "game/stages/game/game_ui/ui_sprite.hpp"
#include "game/ui/tween/tween_number.hpp"

namespace qm::stages::game::game_ui {

/// The monster's hit points as a bar and a number, which both slide to a new value, except on a low-spec device.
class hp_gauge : public battle_sprite {
 public:
  static constexpr double GAUGE_MOVE_DURATION_NORMAL = 1;

  hp_gauge();

  /// For a new monster; at once.
  void reset(double value, double max);
  /// A negative duration leaves the timing to the gauge, which then ends with the slide that is running.
  void set_info(double value, double duration = -1);

 private:
  void display(double value);

  ptr<gauge> bar_;
  ptr<text_field> txt_;
  double max_value_ = 0;
  /// The whole number that the text shows.
  std::optional<double> current_value_;
  ui::tween_number slide_{GAUGE_MOVE_DURATION_NORMAL};
};

}  // namespace qm::stages::game::game_ui
