/*
 * Sets the battle values for the current stage and tells when its boss wave has come.
 */
#include "game/stages/game/game_data.hpp"

#include "game/logic/config_data/local_data.hpp"
#include "game/logic/stage_data/data/local_data.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"

namespace qm::stages::game {

using namespace logic::stage_data;

bool game_data::reset() {
  stage_level = stage_data_manager::getInstance().current_stage();
  // On failure the stage number has already changed, while the wave keeps its old value.
  if (!data::local_data::getInstance().get_data_using_level(stage_level)) return false;
  wave_phase = 1;
  return true;
}

bool game_data::is_boss_appear_phase() const { return wave_phase == logic::config_data::values().wave_per_stage; }

}  // namespace qm::stages::game
