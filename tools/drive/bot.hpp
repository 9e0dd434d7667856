#pragma once

#include "host/headless/headless_host.hpp"

namespace qm::stages::game::game_ui {
class tab_panel;
}

namespace qm::drive {

/// A diligent player who reads the game as it likes, but acts through touches alone: it follows the guide, answers
/// popups, taps the monster, buys levels and buffs, calls back big bosses, and resurrects when it is stuck.
class bot {
 public:
  explicit bot(headless_host& host) : host_(host) {}

  /// Both look between moves, and give up when the time has passed or the game has quit.
  bool play_until(const std::function<bool()>& is_done, double seconds);
  /// Does only what it takes to get back to the monster.
  bool reach_free_play(double seconds);

 private:
  using tab_panel = stages::game::game_ui::tab_panel;

  bool repeat_until(const std::function<bool()>& is_done, double seconds, void (bot::*move)());
  void clear_the_way();
  void take_turn();

  void buy_levels();
  void buy_buffs();
  void retry_big_boss();
  bool is_stuck();
  void resurrect();

  void open_tab(int id);
  /// Drags the list until that row's button is in view, and taps it unless it is disabled.
  bool tap_row(tab_panel& panel, int record, bool lies_below);
  void tap(point place);

  headless_host& host_;
  /// Whatever offers a choice is tried in turn.
  std::size_t tries_ = 0;
  double next_shopping_ms_ = 0;
  double next_retry_ms_ = 0;
  int last_stage_ = 0;
  double last_stage_since_ms_ = 0;
};

}  // namespace qm::drive
