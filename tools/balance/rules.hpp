#pragma once

#include "game/logic/buff/buff_info_manager.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/stage_data/battle_rules.hpp"
#include "game/logic/user/user_data.hpp"

/// Short names for the rules that the player and the shopper both consult.
namespace qm::balance {

namespace battle_rules = logic::stage_data::battle_rules;

inline constexpr double TAPS_PER_SECOND = 5;

inline auto& wallet() { return logic::user::user_data::getInstance(); }
inline auto& company() { return logic::levelup::levelup_info_manager::getInstance(); }
inline auto& buffs() { return logic::buff::buff_info_manager::getInstance(); }
inline auto& items() { return logic::item::item_info_manager::getInstance(); }

/// What critical hits multiply the damage by, on average.
inline double critical_factor(double chance = battle_rules::critical_probability()) {
  return 1 + chance * (battle_rules::critical_damage(1) - 1);
}

}  // namespace qm::balance
