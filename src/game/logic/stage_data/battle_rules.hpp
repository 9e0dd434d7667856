#pragma once

namespace qm::logic::stage_data::battle_rules {

// The numbers of a fight, as the tables, buffs, items and mercenaries make them now.

constexpr bool is_special_boss_stage(int stage) { return stage % 5 == 0; }
constexpr bool is_dragon_stage(int stage) { return stage % 100 == 0; }

/// The gold of one ordinary kill, with every bonus.
double kill_gold(int stage);
/// The chance that an ordinary wave brings the gold box.
double gold_box_probability();
/// The chance of a critical hit, leaving aside the skill that makes it certain.
double critical_probability();
double critical_damage(double damage);
/// The seconds that a big boss of that stage allows.
double time_limit(int stage);
/// The gold for each second away, after an ordinary kill that took that long.
double offline_gold_rate(int stage, double fight_seconds);

}  // namespace qm::logic::stage_data::battle_rules
