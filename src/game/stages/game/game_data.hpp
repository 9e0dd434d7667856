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
  void refresh_gold_value();

  bool is_boss_appear_phase() const;
  bool is_special_boss_stage() const { return logic::stage_data::battle_rules::is_special_boss_stage(stage_level); }
  bool is_special_boss_phase() const { return is_special_boss_stage() && is_boss_appear_phase(); }
  bool is_dragon_stage() const { return logic::stage_data::battle_rules::is_dragon_stage(stage_level); }

  /// The coins of an ordinary kill and the drops of the boss: how many, and what each is worth.
  int gold_count() const { return gold_count_; }
  double gold_value() const { return gold_value_; }
  int boss_reward_count() const { return boss_reward_count_; }
  double boss_reward_value() const { return boss_reward_value_; }

 private:
  int gold_count_ = 0;
  double gold_value_ = 0;
  int boss_reward_count_ = 0;
  double boss_reward_value_ = 0;
};

}  // namespace qm::stages::game
