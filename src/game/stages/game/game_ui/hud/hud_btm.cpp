/*
 * Builds the fixed controls of the HUD and keeps them in step with state held elsewhere: the play
 * region's offset, which says whether the controller column is open, and the saved game. The
 * constructor makes the children, `reset` fills in their values, and `refresh_position` sets the
 * places that depend on the column. Toggling the column stores a new offset and leaves the layout
 * to whoever hears the event. Side buttons and tabs share one selection, so marking a side button
 * clears the tab.
 */
#include "game/stages/game/game_ui/hud/hud_btm.hpp"

#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/skill/skill_enum.hpp"
#include "game/logic/skill/skill_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/stages/game/game_ui/item_cooltime/item_coomtime_list.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"
#include "game/ui/util/util.hpp"

namespace qm::stages::game::game_ui {
namespace {

using logic::game::game_manager;
using logic::game::save_data;
using ui::popup::gpu::popup_manager;

/// Between the right edge of the screen and the buttons that stand there.
constexpr double EDGE_MARGIN = 10;
/// Just below the item icons, which reach over the big-boss button on a 4:3 screen: its horns, 2 units inside its top,
/// then clear them by 4.
constexpr double BIG_BOSS_TOP = item_coomtime_list::TOP + item_cooltime_obj::SIZE + 2;

}  // namespace

// The offset is the only record of the column's state: 0 is open, and `toggle_controller` stores
// minus `PLAY_REGION_LEFT` for closed.
bool is_controller_open() { return game_enum::PLAY_REGION_OFFSET() == 0; }

hud_btm::hud_btm(hud_owner& field, const tab_panels& panels) : field_(field) {
  ui::set_origin_scale3(*this);
  init_bottom_row();
  btn_play_big_boss_ = add<btn_play_big_boss>();
  btn_play_big_boss_->set_position(enums::WIDTH() - btn_play_big_boss_->width() - EDGE_MARGIN, BIG_BOSS_TOP);
  if (conf::is_debug()) init_debug_buttons();
  init_side_buttons();
  tab_list_ = add<tab_list>(panels);
  hide();
}

void hud_btm::init_bottom_row() {
  touch_damage_ = add<damage_box>(ui::art::icon_hand_b, lang_enum::TXT_CLICK_DAMAGE);
  dps_ = add<damage_box>(ui::art::icon_dps_b, lang_enum::TXT_DPS);
  touch_damage_->y = dps_->y = enums::HEIGHT() - 71;

  const auto open_shop = [] {
    popup_manager::getInstance().show(popup_enums::POPUP_SHOP);
    play_button_sound();
  };
  btn_shop_ = ui::init_text_btn(
      *this, ingame_texture(ui::art::shop_btn), open_shop,
      {.y = enums::HEIGHT() - 69, .caption = text_of(lang_enum::TXT_SHOP), .size = 28, .bounces = false});
  // Hidden rather than left out, because `refresh_position` measures this button and
  // `refresh_lang` writes to it in either case.
  btn_shop_->visible = !conf::is_newground();
}

void hud_btm::init_side_buttons() {
  constexpr double LEFT = game_enum::PLAY_REGION_LEFT - 21;
  // The inner lambda copies the name, since the buttons keep it long after this method has
  // returned.
  const auto sender_of = [](event<> name) { return [name] { game_manager::getInstance().dispatch_event(name); }; };

  btn_toggle_ = ui::init_btn(*this, ui::art::controller_toggle_btn_close, [this] { toggle_controller(); }, {.y = 239});
  btn_skill_ = add<tab_btn>(ui::art::btn_skill, ui::art::btn_skill_select, point{LEFT, 64},
                            sender_of(game_enum::EVENT_SKILL_SHOW));
  btn_achievement_ = add<tab_btn>(ui::art::btn_achievement, ui::art::btn_achievement_select, point{LEFT, 154},
                                  sender_of(game_enum::EVENT_ACHIEVEMENT_SHOW));
}

void hud_btm::init_debug_buttons() {
  // The caption stays empty until `reset` calls `refresh_2x`, which picks the text from the saved
  // mode.
  btn_2x_ = init_debug_button(300, "", [this] {
    save_data::getInstance().toggle_2x_mode();
    refresh_2x();
  });
  init_debug_button(340, "RESET", [this] { confirm_reset(); });
}

ptr<ui::text_button> hud_btm::init_debug_button(double top, std::string caption, ui::callback action) {
  const auto on_click = [action = std::move(action)] {
    play_button_sound();
    action();
  };
  auto made = ui::init_text_btn(*this, ingame_texture(ui::art::buy_btn), on_click,
                                {.caption = std::move(caption), .size = 32, .bounces = false});
  made->set_scale(0.5);
  made->set_position(enums::WIDTH() - made->width() - EDGE_MARGIN, top);
  return made;
}

void hud_btm::confirm_reset() {
  // The box may outlive the HUD.
  const auto wipe = [this, alive = weak_from_this()] {
    // The column opens before the data is wiped. If the HUD is gone this step is skipped, but the
    // wipe still takes place.
    if (!alive.expired()) show_controller();
    game_manager::getInstance().reset_saved_data();
  };
  popup_manager::getInstance().show_common_confirm_popup("Yes", "리셋하시겠어요?", wipe);
}

void hud_btm::reset() {
  tab_list_->reset();
  reset_total_touch_damage();
  reset_total_dps();
  refresh_2x();
  refresh_play_big_boss_btn();
  refresh_side_buttons();
}

// Needed after each change of the offset, as nothing here watches it. Hiding the tab strip keeps
// its selection, so the same tab comes back when the column opens.
void hud_btm::refresh_position() {
  const bool is_open = is_controller_open();
  is_open ? tab_list_->show() : tab_list_->hide();
  btn_toggle_->x = is_open ? game_enum::PLAY_REGION_LEFT - 20 : 0;
  btn_toggle_->up_state =
      ingame_texture(is_open ? ui::art::controller_toggle_btn_close : ui::art::controller_toggle_btn_open);
  refresh_side_buttons();

  // A width of 0 gives the centre line itself. With the centre at 400 and a shop button 120 wide,
  // the click damage ends at 400 - 60 - 15 = 325 and the DPS box starts at 400 + 60 + 10 = 470.
  const double middle = ui::calc_play_region_center_x(0), half_shop = btn_shop_->width() / 2;
  btn_shop_->x = ui::calc_play_region_center_x(btn_shop_->width());
  touch_damage_->x = middle - half_shop - touch_damage_->width() - 15;
  dps_->x = middle + half_shop + 10;
}

void hud_btm::refresh_lang() {
  dps_->refresh_lang();
  touch_damage_->refresh_lang();
  btn_shop_->set_text(text_of(lang_enum::TXT_SHOP));
  btn_play_big_boss_->refresh_lang();
}

void hud_btm::toggle_controller() {
  // The offset must change before the event goes out, because `refresh_position` reads it to tell
  // open from closed.
  game_enum::set_play_region_offset(is_controller_open() ? -game_enum::PLAY_REGION_LEFT : 0);
  game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_POSITION);
  play_button_sound();
  advance_intro();
}

// True means that this call opened the column, with the sound and the intro step that a tap on the
// toggle brings.
bool hud_btm::show_controller() {
  if (is_controller_open()) return false;
  toggle_controller();
  return true;
}

// A running fight outranks a lost one, so retreat is offered even while the save data still
// reports a loss. With neither, the button is hidden.
void hud_btm::refresh_play_big_boss_btn() {
  auto face = btn_play_big_boss::TYPE_NONE;
  if (field_.is_special_boss_phase()) {
    face = btn_play_big_boss::TYPE_RETREAT;
  } else if (save_data::getInstance().is_losing_big_boss()) {
    face = btn_play_big_boss::TYPE_RETRY;
  }
  btn_play_big_boss_->set_type(face);
}

void hud_btm::reset_total_touch_damage() {
  touch_damage_->set_value(logic::user::user_data::getInstance().touch_damage());
}

void hud_btm::reset_total_dps() { dps_->set_value(logic::user::user_data::getInstance().dps()); }

// Both side buttons are cleared first, so that at most one stays marked. Clearing the tabs also
// hides their panels, and `current_tab` is then `TAB_NONE`.
void hud_btm::select_side_button(tab_btn& chosen) {
  unselect_skill();
  unselect_achievement();
  chosen.select();
  tab_list_->unselect_all();
}

// Run by both `reset` and `refresh_position`, since the skill button depends on the rebirth count
// as well as on the open column.
void hud_btm::refresh_side_buttons() {
  using namespace logic::skill;
  btn_achievement_->visible = is_controller_open();
  btn_skill_->visible =
      is_controller_open() && skill_manager::getInstance().has_enough_rebirth_count(skill_enum::TYPE_BUFF_UP);
}

// The caption names what a click switches to: "1x" while the mode is on, "10x" while it is off.
void hud_btm::refresh_2x() {
  if (btn_2x_) btn_2x_->set_text(save_data::getInstance().is_2x_mode() ? "1x" : "10x");
}

}  // namespace qm::stages::game::game_ui
