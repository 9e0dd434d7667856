/*
 * Joins the simulated fights to the game's own `battle_pay` rules, which name the monster of a
 * wave and set what kills, catches and taps are worth. The current stage is looked up at each
 * call, so a kill has to be credited before the stage moves on.
 */
#include "balance/battle.hpp"

#include "balance/rules.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/stage_data/battle_pay.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"

namespace qm::balance {
namespace {

namespace battle_pay = logic::stage_data::battle_pay;

int stage() { return logic::stage_data::stage_data_manager::getInstance().current_stage(); }
bool is_boss_wave(int wave) { return wave == logic::config_data::values().wave_per_stage; }

void take(const battle_pay::spoils& won) {
  wallet().add_reward(won.paid.type, won.paid.amount, false);
  battle_pay::count(won.counted);
}

}  // namespace

int battle::monster_of(int wave) const {
  // A boss wave makes no draw, so only ordinary waves move the random sequence on.
  return (is_boss_wave(wave) ? battle_pay::boss_monster(stage()) : battle_pay::wave_monster(stage(), wave, draw_()))
      .value();
}

void battle::take_kill(int wave, int monster) const { take(battle_pay::kill(stage(), monster, is_boss_wave(wave))); }

void battle::take_catch() const { take(battle_pay::catch_target(stage(), draw_())); }

void battle::count_taps(double taps) const { battle_pay::count(battle_pay::taps(taps)); }

}  // namespace qm::balance
