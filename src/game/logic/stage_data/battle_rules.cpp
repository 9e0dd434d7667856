/*
 * Works out a fight's gold, chances, damage and time from the stage tables, configuration, buffs,
 * items and level-up milestones. Nothing is kept here between calls, so each result follows what
 * the managers report at that moment. Bonuses arrive as percents and are scaled by 0.01 where they
 * apply.
 */
#include "game/logic/stage_data/battle_rules.hpp"

#include <algorithm>

#include "game/logic/buff/buff_info_manager.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/util/growth.hpp"

namespace qm::logic::stage_data::battle_rules {

namespace {

using namespace buff::buff_enum;

double buff_percent(buff_index index) { return buff::buff_info_manager::getInstance().get_effect_value(index); }

double base_gold(int stage) { return stage_data_manager::getInstance().calc_reward_gold(stage); }

}  // namespace

double kill_gold(int stage) {
  const double from_milestones = levelup::levelup_info_manager::getInstance().get_total_gold_add_value();
  const double from_bag = item::item_info_manager::getInstance().get_effect_value(item::item_enum::TYPE_BAG);
  const double gold = base_gold(stage);
  // The two percents are added before they apply, not compounded: 20 and 30 turn 100 gold into
  // 150, not 156.
  return gold + gold * ((from_milestones + from_bag) * 0.01);
}

double gold_box_probability() { return config_data::values().gold_box_probability * (1 + buff_percent(TYPE_2) * 0.01); }

// The buff adds percentage points here, but scales the gold box's chance: 0.1 with a buff of 50
// becomes 0.6 here and 0.15 there.
double critical_probability() { return config_data::values().critical_probability + buff_percent(TYPE_1) * 0.01; }

double critical_damage(double damage) {
  // A negative effect value counts as 0, so it cannot lower the damage.
  return util::add_percent(damage * config_data::values().critical_multiplier, std::max(0.0, buff_percent(TYPE_5)));
}

double time_limit(int stage) {
  const auto& config = config_data::values();
  const double seconds = is_dragon_stage(stage) ? config.dragon_time_battle_sec : config.time_battle_sec;
  return seconds * (1 + buff_percent(TYPE_3) * 0.01);
}

double offline_gold_rate(int stage, double fight_seconds) {
  // Uses the gold before bonuses, in whole units and at least 1: 50 gold in 4 seconds gives 12, 2
  // gold gives 1.
  return std::max(1.0, std::floor(base_gold(stage) / fight_seconds));
}

}  // namespace qm::logic::stage_data::battle_rules
