/*
 * Plays a stage as a chain of states that keep no fields of their own: what must last between
 * frames lives in the field's brain memory, which the states share. Each frame runs the current
 * state's execute, and a fight that ends in a kill leads to dead_ing, whose clear_wave picks the
 * next step and reaches it through pause_before. The make and appear states never call
 * change_state themselves, and begin_battle picks the fight to enter. A lost fight ends in
 * fail_stage, which parks the field in idle before it asks for a restart.
 */
#include "game/stages/game/state/field_states.hpp"

#include <cmath>

#include "engine/runtime/runtime.hpp"
#include "game/conf.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/stage_data/battle_pay.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/obj/monster/data/monster_manager.hpp"
#include "game/obj/monster/ui/monster_list.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/stages/game/scene/ui_scene.hpp"
#include "game/stages/game/stage_field.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"

namespace qm::stages::game {
namespace {

namespace battle_rules = logic::stage_data::battle_rules;
namespace battle_pay = logic::stage_data::battle_pay;
using logic::game::game_manager;
using logic::game::save_data;

/// Adds a frame to the time spent in the current state and gives the sum.
double count_time(stage_field& field, double elapsed) { return field.brain().memory.total_time += elapsed; }

class timed_state : public field_state {
 public:
  // Final, so that no timed state can skip the reset: the clocks are shared, and after a fight of
  // 12 s the pause of 0.1 s would otherwise be over on its first frame. Subclasses put their own
  // entry work in begin, which finds both clocks at zero.
  void enter(stage_field& field) const final {
    field.brain().memory.total_time = field.brain().memory.since_dps_hit = 0;
    begin(field);
  }

 protected:
  virtual void begin(stage_field&) const {}
};

class idle final : public field_state {};

class idle_before_battle final : public timed_state {
  static constexpr double DURATION = 0.1;

  void execute(stage_field& field, double elapsed) const override {
    field.update_touch_obj(elapsed);
    // after_pause must be set before this state is entered, as pause_before does. With frames of
    // 0.04 s the pause lasts three of them: 0.04, 0.08, then 0.12.
    if (count_time(field, elapsed) >= DURATION) field.state_machine().change_state(*field.brain().memory.after_pause);
  }
};

class make_monster final : public timed_state {
  /// How long a phone waits for a monster's file before it tries another.
  static constexpr double DURATION = 5;

  void begin(stage_field& field) const override {
    const game_data& run = field.game_data();
    const bool is_boss = run.is_boss_appear_phase();
    // A boss follows from the stage alone, while an ordinary wave draws by chance, so entering
    // again can give another monster.
    const auto index = is_boss ? battle_pay::boss_monster(run.stage_level)
                               : battle_pay::wave_monster(run.stage_level, run.wave_phase, random_unit());
    // Without an index no monster is made and the state simply stays current.
    if (!index) return;

    const double hp =
        obj::monster::data::monster_manager::getInstance().calc_wave_hp(run.stage_level, run.wave_phase, *index);
    field.monster_list().make_item(*index, run.stage_level, is_boss, hp);
  }

  void execute(stage_field& field, double elapsed) const override {
    field.update_touch_obj(elapsed);
    // The clock runs everywhere, but only a mobile build acts on it.
    if (count_time(field, elapsed) < DURATION || !conf::is_mobile()) return;
    // The list is emptied first so that the monster given up on does not stay beside its
    // replacement. Calling enter rather than begin also resets the clock, which gives the new try
    // its full five seconds.
    field.monster_list().clear();
    enter(field);
  }
};

class appear_monster final : public field_state {
  void enter(stage_field& field) const override {
    field.play_bgm();
    // A browser may close the page without a word.
    if (conf::is_web()) save_data::getInstance().save_game_end_sec(true);
  }

  void execute(stage_field& field, double elapsed) const override { field.update_touch_obj(elapsed); }

  void exit(stage_field& field) const override {
    // The info and the gauge come up only as the monster finishes appearing; dead_ing hides them
    // again in its own exit.
    field.refresh_monster_info();
    field.ui_scene().hp_gauge().show();
  }
};

/// Whether the mercenaries' next hit is due. What a long frame adds above the second is dropped.
bool is_dps_hit_due(stage_field& field, double elapsed) {
  constexpr double A_SEC = 1;
  double& since = field.brain().memory.since_dps_hit;
  since += elapsed;
  // Exactly one second is not yet due. A sum of 1.25 gives one hit and restarts from 0, not from
  // 0.25, and a frame of 3 s also gives just one.
  if (since <= A_SEC) return false;
  since = 0;
  return true;
}

class battle final : public timed_state {
  // The first hit lands on entry, and later ones follow whenever is_dps_hit_due says so.
  void begin(stage_field& field) const override { field.dps_attack(); }

  void execute(stage_field& field, double elapsed) const override {
    field.update_game(elapsed);
    const double seconds = count_time(field, elapsed);
    if (is_dps_hit_due(field, elapsed)) field.dps_attack();
    // Checked after both the update and the mercenaries' hit, so a kill by either ends the fight
    // in the same frame.
    if (!field.monster_list().is_dead()) return;
    // The length of the fight just won, together with the stage, sets the offline gold rate. The
    // timed fight stores none.
    save_data::getInstance().set_bonus_gold(battle_rules::offline_gold_rate(field.game_data().stage_level, seconds));
    field.state_machine().change_state(state_dead_ing);
  }
};

class time_battle final : public timed_state {
  static constexpr double WARNING_SECOND = 4;
  static constexpr int WARNING_TICKS = 3;

  void begin(stage_field& field) const override {
    // Read again on each entry, because the limit depends on the stage.
    field.brain().memory.time_limit = battle_rules::time_limit(field.game_data().stage_level);
    field.ui_scene().boss_timer().set_info(field.brain().memory.time_limit);
    field.ui_scene().boss_timer().show();
    field.dps_attack();
  }

  void execute(stage_field& field, double elapsed) const override {
    const double left = field.brain().memory.time_limit - count_time(field, elapsed);
    field.ui_scene().boss_timer().set_info(left);
    // Leaves before update_game and the hit, so nothing can beat the boss once time is up. At
    // exactly 0 the fight still goes on; a limit of 30 with 30.02 s played gives -0.02 and fails.
    if (left < 0) return fail_stage(field, false);

    field.update_game(elapsed);
    if (is_dps_hit_due(field, elapsed)) {
      // True while 4 <= left < 5. Hits lie more than a second apart, so this window of one second
      // catches at most one of them and the sound is not started twice in a fight.
      if (std::floor(left) == WARNING_SECOND) {
        sound_manager::getInstance().play_effect(sound_enum::SOUND_TIMER, 1, WARNING_TICKS);
      }
      field.dps_attack();
    }
    if (field.monster_list().is_dead()) field.state_machine().change_state(state_dead_ing);
  }

  /// A boss that is beaten keeps its clock, stopped, until it falls: the first hit can beat it as it appears.
  void exit(stage_field& field) const override {
    if (!field.monster_list().is_dead()) field.ui_scene().boss_timer().hide();
  }
};

class dead_ing final : public field_state {
  void enter(stage_field& field) const override {
    // Read on entry, while the dead monster is still in the list; execute moves on only after it
    // has gone.
    const obj::live_monster& dead = *field.monster_list().monster();
    const game_data& run = field.game_data();
    battle_pay::count(battle_pay::kill(run.stage_level, dead.index(), run.is_boss_appear_phase()).counted);
    auto& user = logic::user::user_data::getInstance();
    if (dead.is_dragon()) {
      user.set_dragon_total_kill_count(user.dragon_total_kill_count() + 1);
    } else {
      user.set_monster_total_kill_count(user.monster_total_kill_count() + 1);
    }
  }

  void execute(stage_field& field, double elapsed) const override {
    field.update_game(elapsed);
    // is_dead starts this state, but is_exist ends it: updates go on until the list holds no
    // monster. clear_wave changes state, so a wave is cleared once.
    if (!field.monster_list().is_exist()) clear_wave(field);
  }

  void exit(stage_field& field) const override {
    field.ui_scene().hp_gauge().hide();
    field.ui_scene().monster_info().hide();
    field.ui_scene().dead().hide();
  }

  static void clear_wave(stage_field& field) {
    game_data& run = field.game_data();
    tutorial_manager& tutorial = tutorial_manager::getInstance();
    // wave_phase still names the wave just won here, so the steps follow the first and the second
    // kill of stage 1.
    if (tutorial.is_playing(tutorial_enum::TYPE_INTRO) && run.stage_level == 1) {
      if (run.wave_phase == 1) tutorial.show(tutorial_enum::STEP_HERO1_LEVELUP);
      if (run.wave_phase == 2) tutorial.show(tutorial_enum::STEP_CONTROLLER_SHOW_CLICK);
    }

    save_data& saved = save_data::getInstance();
    // Must come before the increment below, since the phase tells which monster has fallen. It
    // also keeps the check after the increment from sending a player who has just beaten the boss
    // back.
    if (run.is_special_boss_phase()) saved.set_is_losing_big_boss(false);
    // With 10 waves per stage, winning wave 9 gives 10, which is not over; winning wave 10 gives
    // 11, which is.
    const bool is_stage_over = ++run.wave_phase > logic::config_data::values().wave_per_stage;
    // A big boss that has won once waits until the player asks for it again.
    if (run.is_special_boss_phase() && saved.is_losing_big_boss()) run.wave_phase = 1;

    // Comes after the phase is settled, because make_monster chooses its monster by it.
    pause_before(field, is_stage_over ? state_stage_clear : state_make_monster);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_PLAY_BIG_BOSS_BTN);
  }
};

class stage_clear final : public timed_state {
  static constexpr double DURATION = 0.5;

  void begin(stage_field& field) const override {
    // Runs before the progress and the run data are changed, because the taker is looked up by the
    // stage that was just cleared.
    give_dragon_heart(field);
    auto& progress = logic::stage_data::stage_data_manager::getInstance();
    progress.clear_stage();
    // After the final stage there is no next background or run to prepare, so the rest is skipped.
    if (progress.did_clear_final_stage()) return field.show_ending();
    field.set_bg(progress.current_stage());
    field.game_data().reset();
    field.ui_scene().stage_info().reset();
  }

  void execute(stage_field& field, double elapsed) const override {
    field.update_touch_obj(elapsed);
    if (count_time(field, elapsed) >= DURATION) field.state_machine().change_state(state_make_monster);
  }

  static void give_dragon_heart(stage_field& field) {
    using namespace logic::levelup;
    const auto taker = levelup_manager::getInstance().find_dragon_heart_taker(field.game_data().stage_level);
    // Nothing is shown when the stage has no taker or the heart is not taken.
    if (!taker || !levelup_info_manager::getInstance().take_dragon_heart(*taker)) return;
    ui_scene& hud = field.ui_scene();
    hud.hud_btm().show_controller();
    hud.hud_btm().select_tab(game_ui::tab_list::TAB_LEVEL_UP);
    // The tab counts from 0 and the mercenaries from 1: taker 3 is target 2, while the popup gets
    // 3 itself.
    hud.tab_levelup().set_target(*taker - 1);
    front_end::get().show_popup(popup_enums::POPUP_DRAGON_HEART, mercenary_arg{*taker});
  }
};

}  // namespace

// One shared instance serves each state, which works because states hold no data. after_pause may
// therefore keep a plain pointer to any of them.
const field_state& state_make_monster = state_instance<make_monster>;
const field_state& state_appear_monster = state_instance<appear_monster>;
const field_state& state_battle = state_instance<battle>;
const field_state& state_time_battle = state_instance<time_battle>;
const field_state& state_dead_ing = state_instance<dead_ing>;
const field_state& state_idle_before_battle = state_instance<idle_before_battle>;
const field_state& state_stage_clear = state_instance<stage_clear>;
const field_state& state_idle = state_instance<idle>;

void pause_before(stage_field& field, const field_state& next) {
  // Set before the change of state, so that the pause cannot run with the target of an earlier
  // one.
  field.brain().memory.after_pause = &next;
  field.state_machine().change_state(state_idle_before_battle);
}

void begin_battle(stage_field& field) {
  field.state_machine().change_state(field.game_data().is_special_boss_phase() ? state_time_battle : state_battle);
}

void fail_stage(stage_field& field, bool is_forced) {
  constexpr int VIBRATION_MS = 300;
  // The flag goes up before the restart event, so listeners already find it set, and from then on
  // clear_wave turns back to wave 1 instead of meeting the boss.
  save_data::getInstance().set_is_losing_big_boss(true);
  // Leaving the timed fight with the boss alive also hides its clock.
  field.state_machine().change_state(state_idle);
  game_manager::getInstance().dispatch_event(game_enum::EVENT_START, is_forced);
  // A retreat is the player's own choice, so the time-up sign and the vibration are left out.
  if (is_forced) return;
  field.ui_scene().timeup().show();
  game_manager::getInstance().dispatch_event(game_enum::EVENT_VIBRATE, VIBRATION_MS);
}

}  // namespace qm::stages::game
