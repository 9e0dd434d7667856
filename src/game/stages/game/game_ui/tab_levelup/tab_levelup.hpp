#pragma once

#include "game/stages/game/game_ui/tab_panel.hpp"

namespace qm::stages::game::game_ui {

/// Hires mercenaries and buys their levels. The list grows with the player's gold and never shrinks within a run: it
/// ends with the first mercenary who is neither hired nor affordable. It opens at that end.
class tab_levelup : public tab_panel {
 public:
  tab_levelup() : tab_panel(5) {}

  /// Scrolls a mercenary's row to the top, as far as the list allows; false for a negative index.
  bool set_target(int index);
  /// Where the level-up effect plays. Nothing unless the row is attached and its portrait has arrived.
  std::optional<point> get_pic_pos(int index) const;
  /// Nothing unless the row is attached.
  tutorial_target_rect get_btn_pos(int index) const;

 private:
  connections listen() override;
  void rebuild() override;
  void follow_tutorial();
  void reveal();
  void on_refresh_gold();
};

}  // namespace qm::stages::game::game_ui
