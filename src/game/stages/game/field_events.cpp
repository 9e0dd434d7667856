// How the field answers what happens around it while it is shown.

#include "engine/runtime/runtime.hpp"
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/logic/EventIDManager.hpp"
#include "game/logic/buff/buff_manager.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/item/item_enum.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/stage_data/battle_pay.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/obj/monster/ui/monster_list.hpp"
#include "game/obj/reward/ui/reward_list.hpp"
#include "game/obj/touch_obj/touch_obj_list.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/stages/game/scene/bg_scene.hpp"
#include "game/stages/game/scene/effect_scene.hpp"
#include "game/stages/game/scene/ui_scene.hpp"
#include "game/stages/game/stage_field.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"

namespace qm::stages::game {
namespace {

using logic::game::game_manager;
using logic::item::item_info_manager;
using logic::item::item_manager;
using logic::levelup::levelup_manager;
using logic::skill::skill_info_manager;
using logic::user::user_data;
using ui::popup::gpu::popup_manager;
namespace battle_pay = logic::stage_data::battle_pay;

constexpr double RESTART_DELAY_MS = 1000;
// The time between catching a target and the drop of its prize.
constexpr double CATCH_REWARD_DELAY_MS = 500;

/// In the intro the first two kills pay for exactly the purchase that the tutorial asks for next.
std::optional<double> tutorial_gold(int wave) {
  // No value means that the usual pay stands, as it does outside the intro and from wave 3 on.
  if (!tutorial_manager::getInstance().is_playing(tutorial_enum::TYPE_INTRO) || wave > 2) return std::nullopt;
  return wave == 1 ? levelup_manager::getInstance().calc_cost(2, 0) : levelup_manager::getInstance().calc_cost(1, 1);
}

// Finds the place on screen that the tutorial should point at. For the level-up steps it first
// changes what the hud shows, so it is more than a query.
tutorial_target_rect find_tutorial_target(ui_scene& hud, tutorial_enum::state_change wanted) {
  using namespace tutorial_enum;
  if (wanted == STATE_CONTROLLER_CLICK) return hud.hud_btm().get_controller_toggle_btn_pos();
  if (wanted == STATE_MENU_CLICK) return hud.hud_btm().get_tab_pos(game_ui::tab_list::TAB_MENU);
  // A popup with no backdrop may have let the player turn to another panel.
  hud.hud_btm().select_tab(game_ui::tab_list::TAB_LEVEL_UP);
  hud.tab_levelup().set_target(0);
  // Every state that is not named in this function ends up at the second button.
  return hud.tab_levelup().get_btn_pos(wanted == STATE_HERO1_LEVELUP ? 0 : 1);
}

}  // namespace

// To be called once for each field: the groups are appended to `listening_`, so a second call
// would have every event answered twice.
void stage_field::listen() {
  for (const connections& group : {listen_to_game(), listen_to_hud(), listen_to_rules(), listen_to_battle()}) {
    listening_.insert(listening_.end(), group.begin(), group.end());
  }
}

// Answers the events of the game as a whole, such as start, pause, music and the beginning of a
// new run. The handlers capture the field itself, and their connections go to `listening_`.
connections stage_field::listen_to_game() {
  using namespace game_enum;
  game_manager& bus = game_manager::getInstance();
  const auto resume = [this] {
    set_pause(false);
    skill_info_manager::getInstance().refresh();
    item_info_manager::getInstance().refresh();
  };
  // Without a current state no stage is under way, and the request for music is dropped.
  const auto resume_music = [this] {
    if (state_machine().current_state()) play_bgm();
  };
  // Retreat counts as failing the stage, and outside a special boss stage it does nothing.
  const auto retreat = [this] {
    if (game_data().is_special_boss_stage()) fail_stage(*this, true);
  };
  // The debug text is optional, so the pointer is tested each time.
  const auto show_debug_text = [this](const auto& text) {
    if (parts_->txt_debug) parts_->txt_debug->set_text(text);
  };
  // Rebirth and refresh both lead to `restart_run`, whereas a reset leaves the field for the
  // prologue stage.
  return {bus.on(EVENT_START, [this](bool at_once) { restart(at_once); }),
          bus.on(EVENT_TOUCH_BACK_BTN, [] { popup_manager::getInstance().show(popup_enums::POPUP_EXIT_GAME); }),
          bus.on(game_enum::EVENT_DEACTIVATE, [this] { ui_scene().hud_btm().set_pause(); }),
          bus.on(EVENT_RESUME, resume),
          bus.on(EVENT_PLAY_BGM, resume_music),
          bus.on(EVENT_STOP_BGM, [] { sound_manager::getInstance().stop_bgm(true, sound_enum::FADE_DURATION_QUICK); }),
          bus.on(EVENT_RESET, [] { stage_manager::getInstance().change_stage(stage_enum::ID_PROLOGUE); }),
          bus.on(EVENT_REBIRTH, [this] { restart_run(); }),
          bus.on(EVENT_REFRESH, [this] { restart_run(); }),
          bus.on(EVENT_BIG_BOSS_RETRY, [this] { retry_big_boss(); }),
          bus.on(EVENT_BIG_BOSS_RETREAT, retreat),
          bus.on(EventIDManager::DEBUG_TEXT, show_debug_text)};
}

connections stage_field::listen_to_hud() {
  using namespace game_enum;
  game_manager& bus = game_manager::getInstance();
  // Since this is a reference, the lambdas that capture it by reference hold the scene itself and
  // stay valid after this method returns, for as long as the scene lives.
  game::ui_scene& hud = ui_scene();
  // The panel may have no place to give for an index, and then no effect is made.
  const auto play_levelup_effect = [this](int index) {
    const auto place = ui_scene().tab_levelup().get_pic_pos(index);
    if (place) effect_scene().make(effect_enum::TYPE_LEVELUP, *place);
  };
  const auto refresh_position = [this] {
    ui_scene().refresh_position();
    monster_list().refresh_position();
  };
  // The tutorial announces the state it wants, and the answer is the area to point at, looked up
  // at that moment because the open tab may have changed.
  const auto point_at = [&hud](tutorial_enum::state_change wanted) {
    tutorial_manager::getInstance().next_step(0, find_tutorial_target(hud, wanted));
  };
  return {bus.on(EVENT_REFRESH_PLAY_BIG_BOSS_BTN, [&hud] { hud.hud_btm().refresh_play_big_boss_btn(); }),
          bus.on(EVENT_PLAY_LEVELUP_EFFECT, play_levelup_effect),
          bus.on(EVENT_REFRESH_POSITION, refresh_position),
          bus.on(EVENT_ACHIEVEMENT_SHOW, [&hud] { hud.show_achievement(); }),
          bus.on(EVENT_ACHIEVEMENT_HIDE, [&hud] { hud.hide_achievement(); }),
          bus.on(EVENT_SKILL_SHOW, [&hud] { hud.show_skill(); }),
          bus.on(EVENT_SKILL_HIDE, [&hud] { hud.hide_skill(); }),
          lang_manager::getInstance().on(lang_manager::EVENT_LOAD_COMPLETE, [this] { refresh_lang(); }),
          tutorial_manager::getInstance().on(tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, point_at)};
}

connections stage_field::listen_to_rules() {
  user_data& user = user_data::getInstance();
  item_manager& items = item_manager::getInstance();
  // The cast drops the fraction, so a remaining time of 4.9 is shown as 4.
  const auto show_time_left = [this](const auto& left) {
    ui_scene().item_cooltime().refresh(left.index, static_cast<int>(left.remain_time));
  };
  return {user.on(user_data::EVENT_REFRESH_TOUCH_DAMAGE, [this] { ui_scene().hud_btm().reset_total_touch_damage(); }),
          user.on(user_data::EVENT_REFRESH_DPS, [this] { ui_scene().hud_btm().reset_total_dps(); }),
          items.on(item_manager::EVENT_REFRESH, [this](int index) { refresh_item(index); }),
          items.on(item_manager::EVENT_REFRESH_REMAIN_TIME, show_time_left)};
}

// Carries a fight from step to step. When the monsters are loaded they appear, the end of their
// entrance begins the battle, hits move the gauge, and the end of the death animation pays the
// reward.
connections stage_field::listen_to_battle() {
  using list = obj::monster_list;
  list& monsters = monster_list();
  game::ui_scene& hud = ui_scene();
  // The load may finish after the field has moved on to another state, and such a late event must
  // not pull it back to the monster's entrance.
  const auto let_appear = [this] {
    if (state_machine().is_in(state_make_monster)) state_machine().change_state(state_appear_monster);
  };
  const auto announce_death = [&hud] {
    hud.hp_gauge().hide();
    hud.boss_timer().hide();
    hud.dead().show();
  };
  // A new hit point total is passed as both value and maximum, so the gauge starts full. The game
  // is also started from here, once a first backdrop has faded in.
  return {monsters.on(list::EVENT_ALL_MONSTER_LOADED, let_appear),
          monsters.on(list::EVENT_APPEAR_ANI_END, [this] { begin_battle(*this); }),
          monsters.on(list::EVENT_HP_RESET, [&hud](double max_hp) { hud.hp_gauge().reset(max_hp, max_hp); }),
          monsters.on(list::EVENT_HP_REFRESH,
                      [&hud](const auto& change) { hud.hp_gauge().set_info(change.hp, change.duration); }),
          monsters.on(list::EVENT_CRITICAL_HIT, [this] { bg_scene().shake_start(); }),
          monsters.on(list::EVENT_DEAD_ANI_START, announce_death),
          monsters.on(list::EVENT_DEAD_ANI_END, [this](const obj::kill& done) { make_reward(done); }),
          touch_obj_list().on(obj::touch_obj_list::EVENT_TOUCH_OK, [this](point place) { reward_catch(place); }),
          bg_scene().bg().on(bg_list::EVENT_COMPLETE_LOAD, [this] { start_game(); }),
          bg_scene().bg().on(bg_list::EVENT_ENTER_MAP, [&hud](const auto& name) { hud.stage_enter().set_info(name); })};
}

// Starts the current stage afresh, at once or after a second. When `reset` fails nothing is
// scheduled.
void stage_field::restart(bool at_once) {
  if (!reset()) return;
  if (at_once) return start_game();
  // The wait runs on `timeout_obj_`, so that `restart_run` and `retry_big_boss` can call it off.
  timeout_obj_.set_timeout([this] { start_game(); }, RESTART_DELAY_MS);
}

// Begins a new run in a fixed order: stop what is pending, empty the field, forget the map, start
// the game, and then refresh the panel on show.
void stage_field::restart_run() {
  // A restart still pending would start the game a second time, and a prize still pending would
  // drop into the new run.
  timeout_obj_.clear();
  prize_timeout_.clear();
  popup_manager::getInstance().remove_item(popup_enums::POPUP_DIGIT_HELP);
  tutorial_manager::getInstance().end();

  // The old run's fight stops here: left to go on while the map loads, it would win or lose a stage of the new run.
  // Its drops still in flight go with it. The field shows the new run's start over the old map until the new one is in.
  reward_list().reset();
  if (!reset()) return;
  // This has to come before the start. If the new run opens on the same map, `set_bg` would
  // otherwise find its picture in place and load nothing, so no first load would be reported.
  bg_scene().bg().clear_bg();
  user_data::getInstance().dispatch_event(user_data::EVENT_REFRESH_RUBY);
  start_game();

  // Just the tab that is open has its manager announce the reset.
  switch (ui_scene().hud_btm().current_tab()) {
    case game_ui::tab_list::TAB_LEVEL_UP: levelup_manager::getInstance().dispatch_reset(); break;
    case game_ui::tab_list::TAB_BUFF: logic::buff::buff_manager::getInstance().dispatch_reset(); break;
    case game_ui::tab_list::TAB_ITEM: item_manager::getInstance().dispatch_reset(); break;
    default: break;
  }
  game_manager::getInstance().check_show_review_popup();
}

// Takes a special boss stage straight to its last wave, passing over the waves before it. On
// another stage the request is ignored.
void stage_field::retry_big_boss() {
  if (!game_data().is_special_boss_stage()) return;
  // Just after a time-up a restart is pending, which would take the boss away again.
  if (brain_.is_idle_mode()) timeout_obj_.clear();
  monster_list().clear();
  // The big boss's name and hit points show once it has come in.
  ui_scene().monster_info().hide();
  ui_scene().hp_gauge().hide();
  // `is_boss_appear_phase` compares these two values, so with 10 waves a stage the phase becomes
  // 10 and the boss is due. It is set before the monster is made.
  game_data().wave_phase = logic::config_data::values().wave_per_stage;
  ui_scene().hud_btm().refresh_play_big_boss_btn();
  // The list was emptied above, so the field goes back to the state that waits for a monster to
  // load; `let_appear` acts in no other.
  pause_before(*this, state_make_monster);
}

// Brings up to date the one value that the changed item feeds, whether a total on the hud, the
// touch damage or a time. A kind without a case changes nothing here.
void stage_field::refresh_item(int index) {
  using namespace logic::item::item_enum;
  switch (index) {
    case TYPE_1:
    case TYPE_2: ui_scene().hud_btm().reset_total_dps(); break;
    case TYPE_3: user_data::getInstance().refresh_damage(); break;
    case TYPE_CANDY: touch_obj_list().refresh_cooltime(); break;
    case TYPE_CLOAK: skill_info_manager::getInstance().recalc_cooltime(); break;
    case TYPE_HAT: skill_info_manager::getInstance().recalc_duration(); break;
    default: break;
  }
}

// Asks the parts of the hud that hold words to write them again once a language has loaded.
void stage_field::refresh_lang() {
  ui_scene().hud_btm().refresh_lang();
  ui_scene().stage_info().reset();
  ui_scene().dead().refresh();
  refresh_monster_info();
}

// Drops the pay for a kill where the monster fell. A boss takes its own path and returns early, so
// the tutorial's sum is not applied to it.
void stage_field::make_reward(const obj::kill& done) {
  const auto paid = battle_pay::kill(game_data().stage_level, done.monster_index, done.is_boss).paid;
  if (done.is_boss) return reward_list().drop_after_boss(paid, done.place);
  const auto gold = tutorial_gold(game_data().wave_phase);
  // The tutorial's gold replaces the usual pay and is not added to it, so the player gets exactly
  // the price of the next step.
  reward_list().drop(gold ? battle_pay::pay{logic::reward::reward_enum::TYPE_GOLD, *gold, 1} : paid, done.place);
}

// Answers a caught target: the hit effect shows and the prize is drawn at once, but the drop
// follows half a second later.
void stage_field::reward_catch(point place) {
  effect_scene().make(effect_enum::TYPE_TOUCH_ATTACK_FLY, place);

  const auto caught = battle_pay::catch_target(game_data().stage_level, random_unit());
  // Place and pay are captured by value, because this method has returned by the time the drop is
  // made. `restart_run` clears this timer, so a prize does not cross into a new run.
  prize_timeout_.set_timeout([this, place, paid = caught.paid] { reward_list().drop(paid, place); },
                             CATCH_REWARD_DELAY_MS);
  // Counting does not wait for the drop, so it has been done even if the timer is cleared.
  battle_pay::count(caught.counted);
}

}  // namespace qm::stages::game
