#pragma once

#include "game/stages/game/game_ui/ui_sprite.hpp"

namespace qm::stages::game::game_ui {

/// The dark icon of a timed item, which brightens from below as the item's time runs out.
class item_cooltime_obj : public sprite {
 public:
  static constexpr double SIZE = 56;

  explicit item_cooltime_obj(int type);

  void refresh(int seconds_left);
  int type() const { return type_; }

 private:
  int type_;
  double total_seconds_ = 0;
  ptr<gauge> bright_;
  connection loading_;
};

/// The icons of the items in effect, from right to left in the order in which they appeared.
class item_coomtime_list : public battle_sprite {
 public:
  /// Under the currency bar.
  static constexpr double TOP = 55;

  /// Once a second for each item in effect; the report of 0 seconds takes its icon away.
  void refresh(int type, int seconds_left);
  void reset();

 private:
  void line_up();

  std::vector<ptr<item_cooltime_obj>> icons_;
};

}  // namespace qm::stages::game::game_ui
