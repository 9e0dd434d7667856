#pragma once

#include "game/ui/util/gpu/text_button.hpp"

namespace qm::stages::game::game_ui {

/// Gives up the fight against a big boss, or takes up one that was lost.
class btn_play_big_boss : public sprite {
 public:
  enum type { TYPE_NONE = -1, TYPE_RETRY, TYPE_RETREAT };

  btn_play_big_boss();

  /// Without a type it is hidden.
  void set_type(type face);
  void refresh_lang();

 private:
  void on_click();

  ptr<ui::text_button> btn_;
  type type_ = TYPE_NONE;
};

}  // namespace qm::stages::game::game_ui
