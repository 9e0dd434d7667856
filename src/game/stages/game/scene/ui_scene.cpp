/*
 * Builds the HUD in two groups, the controller column with its panels and the widgets over the
 * play region, and then places, shows and hides them together. Heights are set once while
 * building, but horizontal places are worked out in refresh_position, as they depend on whether
 * the column is open. The skill and achievement panels share one place, so showing either hides
 * the other.
 */
#include "game/stages/game/scene/ui_scene.hpp"

#include "game/logic/enums.hpp"
#include "game/stages/game/game_ui/tab_achievement/tab_achievement.hpp"
#include "game/stages/game/game_ui/tab_buff/tab_buff.hpp"
#include "game/stages/game/game_ui/tab_item/tab_item.hpp"
#include "game/stages/game/game_ui/tab_menu/tab_menu.hpp"
#include "game/stages/game/game_ui/tab_skill/tab_skill.hpp"
#include "game/ui/util/util.hpp"

namespace qm::stages::game {

ui_scene::ui_scene(game_ui::hud_owner& field) {
  // The order matters: hud_btm_ is given tabs_, which this call fills, and refresh_position moves
  // widgets that init_play_region makes.
  init_controller();
  hud_btm_ = add<game_ui::hud_btm>(field, tabs_);
  init_play_region();
  hud_btm_->reset();
  refresh_position();
}

void ui_scene::init_controller() {
  constexpr double TOP = 66;
  controller_ = add<sprite>();
  // Should this be null, its height counts as 0 and the lower piece starts at 65.5.
  const auto back = ui::init_img(*controller_, ui::art::controller_bg, {.y = TOP});
  // The pieces overlap, so that no seam shows at any scale.
  ui::init_img(*controller_, ui::art::controller_layer_btm, {.x = 1, .y = TOP + (back ? back->height() : 0) - 0.5});

  tab_levelup_ = controller_->add<game_ui::tab_levelup>();
  // Only these four go to hud_btm_ as tabs. The skill and achievement panels are kept apart.
  tabs_ = {tab_levelup_, controller_->add<game_ui::tab_buff>(), controller_->add<game_ui::tab_item>(),
           controller_->add<game_ui::tab_menu>()};
  tab_skill_ = controller_->add<game_ui::tab_skill>();
  tab_achievement_ = controller_->add<game_ui::tab_achievement>();
  // Added last, so that it is drawn over the panels.
  ui::init_img(*controller_, ui::art::controller_layer, {.y = TOP});
}

// Sets the height only; x is left to refresh_position.
template <class Widget>
ptr<Widget> ui_scene::add_at(double top) {
  auto widget = add<Widget>();
  widget->y = top;
  return widget;
}

void ui_scene::init_play_region() {
  const double bottom = enums::HEIGHT();
  monster_info_ = add_at<game_ui::monster_info>(bottom - 152);
  stage_info_ = add_at<game_ui::stage_info>(50);
  item_cooltime_ = add_at<game_ui::item_coomtime_list>(game_ui::item_coomtime_list::TOP);
  hp_gauge_ = add_at<game_ui::hp_gauge>(bottom - 124);
  dead_ = add_at<game_ui::dead>(bottom - 117);
  stage_enter_ = add<game_ui::stage_enter>();
  // The centre depends on the banner's own height, so it is placed after it is made.
  stage_enter_->y = ui::calc_play_region_center_y(stage_enter_->height());
  stat_ = add_at<game_ui::stat>(6);
  boss_timer_ = add_at<game_ui::boss_timer>(80);
  timeup_ = add_at<game_ui::timeup>(197);
}

void ui_scene::set_visible_ui(bool is_visible) {
  // timeup_ is left out: it is not a ui_sprite and shows and hides by its own timing.
  const ptr<game_ui::ui_sprite> widgets[] = {hud_btm_,    stat_, hp_gauge_,    monster_info_, stage_info_,
                                             boss_timer_, dead_, stage_enter_, item_cooltime_};
  for (const auto& widget : widgets) widget->set_visible(is_visible);
  // Showing the HUD must not open a column that is closed.
  controller_->visible = is_visible && game_ui::is_controller_open();
}

void ui_scene::reset() {
  hud_btm_->reset();
  stat_->reset();
  stage_info_->reset();
  item_cooltime_->reset();
  hide_battle_widgets();
  hide_side_panels();
}

void ui_scene::refresh_position() {
  hud_btm_->refresh_position();
  const ptr<sprite> centred[] = {hp_gauge_,    monster_info_, stage_info_, dead_,
                                 stage_enter_, stat_,         boss_timer_, timeup_};
  for (const auto& widget : centred) widget->x = ui::calc_play_region_center_x(widget->width());
  // Lines up with the right edge of stat_, so stat_ must be centred first. With stat_ at 100, a
  // width of 300 and a SIZE of 40, x is 360.
  item_cooltime_->x = stat_->x + stat_->width() - game_ui::item_cooltime_obj::SIZE;
  hide_side_panels();
  controller_->visible = game_ui::is_controller_open();
}

// The panel is shown last, because refresh_position hides both side panels and would undo an
// earlier show.
void ui_scene::show_skill() {
  hud_btm_->show_controller();
  hud_btm_->select_skill();
  tab_achievement_->hide();
  tab_skill_->show();
}

void ui_scene::show_achievement() {
  hud_btm_->show_controller();
  hud_btm_->select_achievement();
  tab_skill_->hide();
  tab_achievement_->show();
}

// Unlike hide_side_panels, this also drops the selection in hud_btm_.
void ui_scene::hide_skill() {
  hud_btm_->unselect_skill();
  tab_skill_->hide();
}

void ui_scene::hide_achievement() {
  hud_btm_->unselect_achievement();
  tab_achievement_->hide();
}

void ui_scene::clear() {
  set_visible_ui(false);
  // Hidden panels are cleared too, not just the one on view.
  for (const auto& panel : {tabs_.levelup, tabs_.buff, tabs_.item, tabs_.menu, tab_skill_, tab_achievement_}) {
    panel->clear();
  }
}

// Lets a new run begin with nothing left on view from the last fight.
void ui_scene::hide_battle_widgets() {
  hp_gauge_->hide();
  monster_info_->hide();
  boss_timer_->hide();
  dead_->hide();
  stage_enter_->hide();
}

void ui_scene::hide_side_panels() {
  tab_skill_->hide();
  tab_achievement_->hide();
}

}  // namespace qm::stages::game
