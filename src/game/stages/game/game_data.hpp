#pragma once

#include "game/logic/stage_data/battle_rules.hpp"

namespace qm::stages::game {

/// The values of the stage being fought. None is saved: they all follow from the stage number and the tables.
class game_data {
 public:
  int stage_level = 0;
  /// From 1; the last wave is the boss.
  int wave_phase = 0;
  bool is_pause = false;

  /// Begins the current stage at its first wave; false when the stage table has no such stage.
  bool reset();

  bool is_boss_appear_phase() const;
  bool is_special_boss_stage() const { return logic::stage_data::battle_rules::is_special_boss_stage(stage_level); }
  bool is_special_boss_phase() const { return is_special_boss_stage() && is_boss_appear_phase(); }
  bool is_dragon_stage() const { return logic::stage_data::battle_rules::is_dragon_stage(stage_level); }
};

}  // namespace qm::stages::game
