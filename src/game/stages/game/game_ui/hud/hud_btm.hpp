#pragma once

#include "game/stages/game/game_ui/hud/btn_play_big_boss.hpp"
#include "game/stages/game/game_ui/hud/hud_owner.hpp"
#include "game/stages/game/game_ui/hud/tab_list.hpp"
#include "game/stages/game/game_ui/word/damage_box.hpp"

namespace qm::stages::game::game_ui {

bool is_controller_open();

/// The frame of the HUD, which the player operates: the tabs, the side buttons and the toggle of the controller column,
/// the big-boss button, and the shop button between the two damage totals. It is built hidden and laid out by
/// `refresh_position`.
class hud_btm : public ui_sprite {
 public:
  hud_btm(hud_owner& field, const tab_panels& panels);

  /// At the start of a run.
  void reset();
  void refresh_position();
  void refresh_lang();

  void toggle_controller();
  /// False when the column is open already.
  bool show_controller();

  /// These two mark a side button in place of the selected tab.
  void select_skill() { select_side_button(*btn_skill_); }
  void select_achievement() { select_side_button(*btn_achievement_); }
  void unselect_skill() { btn_skill_->unselect(); }
  void unselect_achievement() { btn_achievement_->unselect(); }

  bool select_tab(int id) { return tab_list_->select_item_using_index(id); }
  tab_list::tab_id current_tab() const { return tab_list_->current_tab(); }
  tutorial_target_rect get_tab_pos(int id) const { return tab_list_->get_tab_pos(id); }
  tutorial_target_rect get_controller_toggle_btn_pos() const { return target_rect_of(*btn_toggle_); }

  void refresh_play_big_boss_btn();
  const btn_play_big_boss& play_big_boss_btn() const { return *btn_play_big_boss_; }
  void reset_total_touch_damage();
  void reset_total_dps();
  void set_pause() { field_.set_pause(true); }

 private:
  void init_bottom_row();
  void init_side_buttons();
  void init_debug_buttons();
  ptr<ui::text_button> init_debug_button(double top, std::string caption, ui::callback action);

  void confirm_reset();
  void select_side_button(tab_btn& chosen);
  void refresh_side_buttons();
  void refresh_2x();

  hud_owner& field_;
  ptr<damage_box> touch_damage_;
  ptr<damage_box> dps_;
  ptr<ui::text_button> btn_shop_;
  ptr<btn_play_big_boss> btn_play_big_boss_;
  /// Null except in debug builds.
  ptr<ui::text_button> btn_2x_;
  ptr<button> btn_toggle_;
  ptr<tab_btn> btn_skill_;
  ptr<tab_btn> btn_achievement_;
  ptr<tab_list> tab_list_;
};

}  // namespace qm::stages::game::game_ui
