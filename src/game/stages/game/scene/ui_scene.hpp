#pragma once

#include "game/stages/game/game_ui/boss_timer/boss_timer.hpp"
#include "game/stages/game/game_ui/hp_gauge/hp_gauge.hpp"
#include "game/stages/game/game_ui/hud/hud_btm.hpp"
#include "game/stages/game/game_ui/item_cooltime/item_coomtime_list.hpp"
#include "game/stages/game/game_ui/stat/stat.hpp"
#include "game/stages/game/game_ui/tab_levelup/tab_levelup.hpp"
#include "game/stages/game/game_ui/word/words.hpp"

namespace qm::stages::game {

/// The field's HUD: the controller column with its six panels, and the widgets over the play region. It does nothing
/// by the frame and leaves the game's events to the field, which calls the widgets. Only its buttons and lists take
/// touches.
class ui_scene : public sprite {
 public:
  /// Builds everything, so the in-game atlas must be loaded. The field must outlive it.
  explicit ui_scene(game_ui::hud_owner& field);

  /// With true, the widgets that belong to a fight stay hidden until the fight shows them.
  void set_visible_ui(bool is_visible);
  /// At the start of a run.
  void reset();
  /// Lays the HUD out for the open or the closed column, and closes the side panels.
  void refresh_position();
  // The side panels take the place of the selected tab, and open the column if it is closed.
  void show_skill();
  void show_achievement();
  void hide_skill();
  void hide_achievement();
  /// Stops it following the game, before it is discarded.
  void clear();

  game_ui::hud_btm& hud_btm() { return *hud_btm_; }
  game_ui::tab_levelup& tab_levelup() { return *tab_levelup_; }
  game_ui::tab_panel& tab_buff() { return *tabs_.buff; }
  game_ui::tab_panel& tab_item() { return *tabs_.item; }
  game_ui::tab_panel& tab_menu() { return *tabs_.menu; }
  game_ui::tab_panel& tab_skill() { return *tab_skill_; }
  game_ui::tab_panel& tab_achievement() { return *tab_achievement_; }
  game_ui::stat& stat() { return *stat_; }
  game_ui::hp_gauge& hp_gauge() { return *hp_gauge_; }
  game_ui::boss_timer& boss_timer() { return *boss_timer_; }
  game_ui::monster_info& monster_info() { return *monster_info_; }
  game_ui::stage_info& stage_info() { return *stage_info_; }
  game_ui::stage_enter& stage_enter() { return *stage_enter_; }
  game_ui::dead& dead() { return *dead_; }
  game_ui::timeup& timeup() { return *timeup_; }
  game_ui::item_coomtime_list& item_cooltime() { return *item_cooltime_; }

 private:
  void init_controller();
  void init_play_region();
  template <class Widget>
  ptr<Widget> add_at(double top);
  void hide_battle_widgets();
  void hide_side_panels();

  /// The column: its frame and the panels in it.
  ptr<sprite> controller_;
  ptr<game_ui::tab_levelup> tab_levelup_;
  game_ui::tab_panels tabs_;
  ptr<game_ui::tab_panel> tab_skill_;
  ptr<game_ui::tab_panel> tab_achievement_;
  ptr<game_ui::hud_btm> hud_btm_;
  ptr<game_ui::monster_info> monster_info_;
  ptr<game_ui::stage_info> stage_info_;
  ptr<game_ui::item_coomtime_list> item_cooltime_;
  ptr<game_ui::hp_gauge> hp_gauge_;
  ptr<game_ui::dead> dead_;
  ptr<game_ui::stage_enter> stage_enter_;
  ptr<game_ui::stat> stat_;
  ptr<game_ui::boss_timer> boss_timer_;
  ptr<game_ui::timeup> timeup_;
};

}  // namespace qm::stages::game
