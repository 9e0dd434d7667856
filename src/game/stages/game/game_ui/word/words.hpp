#pragma once

#include "game/stages/game/game_ui/ui_sprite.hpp"
#include "game/ui/tween/tween_alpha.hpp"
#include "game/ui/tween/tween_scale.hpp"

namespace qm::stages::game::game_ui {

/// The distance travelled. The number pops when it has grown.
class stage_info : public ui_sprite {
 public:
  stage_info();

  /// Shows the current stage; false, changing nothing, past the last.
  bool reset();
  rect local_bounds() const override { return {0, 0, 180, 34}; }

 private:
  ptr<text_field> txt_stage_;
  ptr<text_field> txt_unit_;
  int shown_stage_ = 0;
  ui::tween_scale pop_;
};

/// The banner that names a new map: it fades in, stays a second and fades out.
class stage_enter : public battle_sprite {
 public:
  stage_enter();

  void set_info(std::string_view map_name);

 private:
  ptr<text_field> txt_;
};

/// Flashes up for a second when a big boss outlasts the clock.
class timeup : public sprite {
 public:
  timeup();

  /// Does nothing while it shows.
  void show();
  void hide();

 private:
  ui::tween_alpha fade_{*this};
  connection hold_;
};

/// Takes the place of the HP bar while a monster dies.
class dead : public battle_sprite {
 public:
  dead();

  /// After a change of language.
  void refresh();

 private:
  ptr<text_field> txt_;
};

/// The monster's rank, name and level.
class monster_info : public battle_sprite {
 public:
  monster_info();

  /// It is for the caller to show the line.
  void set_info(const std::string& name, int level, bool is_boss, bool is_big_boss);

 private:
  ptr<text_field> txt_;
};

}  // namespace qm::stages::game::game_ui
