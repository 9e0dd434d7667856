#include "game/stages/game/game_data.hpp"

#include "game/logic/config_data/local_data.hpp"
#include "game/logic/stage_data/data/local_data.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"

namespace qm::stages::game {

using namespace logic::stage_data;

bool game_data::reset() {
  stage_level = stage_data_manager::getInstance().current_stage();
  const auto* row = data::local_data::getInstance().get_data_using_level(stage_level);
  if (!row) return false;
  wave_phase = 1;
  refresh_gold_value();
  boss_reward_value_ = row->boss_reward_value;
  boss_reward_count_ = row->boss_reward_count;
  return true;
}

void game_data::refresh_gold_value() {
  const auto* row = data::local_data::getInstance().get_data_using_level(stage_level);
  if (!row) return;
  gold_count_ = row->reward_gold_count;
  gold_value_ = battle_rules::kill_gold(stage_level) / gold_count_;
}

bool game_data::is_boss_appear_phase() const { return wave_phase == logic::config_data::values().wave_per_stage; }

}  // namespace qm::stages::game
