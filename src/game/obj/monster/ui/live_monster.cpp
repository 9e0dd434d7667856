/*
 * Fights out one monster's life: it takes blows, keeps the HP, moves the state machine and reports
 * each turn through its list. A tap enters by touch_attack and other damage directly by hurt,
 * where both share the same checks. The blow that empties the HP starts dead ready, and the states
 * then call back into dead_ani_start and dead_ani_end. The reward event goes out only from the
 * latter.
 */
#include "game/obj/monster/ui/live_monster.hpp"

#include "engine/runtime/runtime.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/skill/skill_enum.hpp"
#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/stage_data/battle_rules.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/obj/monster/ui/monster_list.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/stages/game/scene/effect_scene.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/ui/util/util.hpp"

namespace qm::obj {
namespace {

namespace battle_rules = logic::stage_data::battle_rules;
using namespace monster_states;
using stages::game::effect_enum;

// The order matters: during the intro tutorial no tap is critical, even while the skill that makes
// each one critical is in use.
bool roll_critical() {
  if (tutorial_manager::getInstance().is_playing(tutorial_enum::TYPE_INTRO)) return false;
  if (logic::skill::skill_info_manager::getInstance().is_using(logic::skill::skill_enum::TYPE_HIGH_TOUCH)) return true;
  return random_unit() <= battle_rules::critical_probability();
}

/// How long the HP gauge takes to run empty. The mercenaries' hit stands for a whole second of their work, so it takes
/// the share of that second which the kill needed.
double drain_seconds(bool is_tap, double hp_before, double damage) {
  // With 50 HP left and a mercenary hit of 200, the share is 0.25 and the gauge takes 0.1 + 0.9 *
  // 0.25 = 0.325 seconds.
  return is_tap ? 0.01 : 0.1 + 0.9 * std::clamp(hp_before / damage, 0.0, 1.0);
}

}  // namespace

live_monster::live_monster(const monster::data::monster_data& record, int level, bool is_boss, double max_hp,
                           monster_list& owner)
    : monster_figure(record), owner_(owner), level_(level), is_boss_(is_boss), hp_(max_hp) {
  refresh_position();
}

// Dead ready counts too, so blows still show while the gauge drains.
bool live_monster::is_enable_hurt_state() const {
  return machine_.is_in(state_idle) || machine_.is_in(state_hurt) || machine_.is_in(state_dead_ready);
}

// Dragons stand flush with the right edge, the others in the centre of the play region. Both
// depend on the current screen size, so this must run again when that changes.
void live_monster::refresh_position() {
  x = is_dragon() ? enums::WIDTH() - width() : ui::calc_play_region_center_x(width());
  y = ui::calc_play_region_center_y(height());
}

point live_monster::effect_pos() const {
  return {is_dragon() ? enums::WIDTH() - 150 : ui::calc_play_region_center_x(0), enums::HEIGHT() / 2 - 50};
}

// The damage comes first, so the recoil sees the state that the blow left behind. After a killing
// tap the body still recoils, but the state stays dead ready, since hurt is entered only from
// idle.
void live_monster::touch_attack(point place, bool recoils) {
  hurt({.damage = logic::user::user_data::getInstance().touch_damage(), .may_be_critical = true, .tap = place});
  if (!recoils || !is_enable_hurt_state()) return;
  ani_hit(place.x < center().x);
  if (machine_.is_in(state_idle)) machine_.change_state(state_hurt);
}

bool live_monster::hurt(const hit& blow) {
  if (blow.damage < 1 || !is_enable_hurt_state()) return false;

  // The roll is made only for blows that allow it, so the others never become critical.
  const bool is_critical = blow.may_be_critical && roll_critical();
  const double damage = is_critical ? battle_rules::critical_damage(blow.damage) : blow.damage;
  const double hp_before = std::exchange(hp_, std::max(0.0, hp_ - damage));
  // The number shown is the whole damage, even when less HP was left.
  if (blow.tap) show_tap(*blow.tap, damage, is_critical);

  // The duration keeps its default of -1, the gauge's usual speed, unless this blow leaves no HP.
  monster_list::hp_change change{.hp = hp_};
  if (is_dead()) {
    // The gauge and the wait share one duration, so the death begins as the gauge runs out. A
    // further blow in dead ready finds 0 HP and shortens the wait to 0.01 for a tap or 0.1
    // otherwise.
    memory_.dead_ready_wait = change.duration = drain_seconds(blow.tap.has_value(), hp_before, damage);
    machine_.change_state(state_dead_ready);
  }
  // Sent after the change of state, so listeners already find the monster in dead ready if it was
  // killed.
  owner_.dispatch(monster_list::EVENT_HP_REFRESH, change);
  return true;
}

void live_monster::show_tap(point place, double damage, bool is_critical) {
  owner_.effects().make(is_critical ? effect_enum::TYPE_TOUCH_ATTACK_CRITICAL : effect_enum::TYPE_TOUCH_ATTACK, place);
  owner_.effects().make(effect_enum::TYPE_DAMAGE_STRING, effect_pos(), {{damage, is_critical, !is_dragon()}});
  if (is_critical) owner_.dispatch(monster_list::EVENT_CRITICAL_HIT);
  sound_manager::getInstance().play_effect(is_critical ? sound_enum::SOUND_HIT_CRITICAL : sound_enum::SOUND_HIT_NORMAL);
}

void live_monster::on_loaded() {
  machine_.change_state(state_appear);
  owner_.dispatch(monster_list::EVENT_ALL_MONSTER_LOADED);
}

void live_monster::on_load_failed(const std::string& url) { owner_.report_missing_file(url); }

void live_monster::on_ani_complete(std::string_view name) {
  if (name == ANI_NAME_DEAD) {
    dead_ani_end();
  } else if (name == ANI_NAME_APPEAR) {
    // Here and for the death, the state's time limit calls the same method when the animation is
    // overdue.
    appear_ani_end();
  } else if (machine_.is_in(state_hurt)) {
    // Entering idle starts the idle animation, so none is started here.
    machine_.change_state(state_idle);
  } else if (is_enable_hurt_state()) {
    // Reached in idle or dead ready, for example when the recoil of a killing tap ends before the
    // gauge does.
    ani_idle();
  }
}

void live_monster::appear_ani_end() {
  machine_.change_state(state_idle);
  owner_.dispatch(monster_list::EVENT_APPEAR_ANI_END);
}

void live_monster::dead_ani_start() {
  ani_dead();
  owner_.dispatch(monster_list::EVENT_DEAD_ANI_START);
  play_dead_sound();
}

void live_monster::dead_ani_end() {
  // The gold box hides at once and finishes its animation afterwards; it must not pay twice.
  if (!machine_.change_state(state_hide)) return;
  owner_.effects().make(effect_enum::TYPE_DEAD, effect_pos());
  owner_.dispatch(monster_list::EVENT_DEAD_ANI_END, {reward_pos(), is_boss_, index()});
}

// The base version must still be called: it stops the tweens, among them the fade whose callback
// refers to this monster.
void live_monster::clear() {
  machine_.clear();
  monster_figure::clear();
}

}  // namespace qm::obj
