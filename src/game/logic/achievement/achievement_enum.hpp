/*
 * Numbers the kinds of goal and reward that achievement rows name, and maps a reward to the shop's
 * currency.
 */
#pragma once

#include "game/logic/shop/shop_enum.hpp"

namespace qm::logic::achievement::achievement_enum {

// Table rows hold these as plain integers, so reordering them would change what existing rows
// mean.
enum target_type : int {
  TARGET_REBIRTH,
  TARGET_CLICK,
  TARGET_STAGE_LV,
  TARGET_KILL_MONSTER,
  TARGET_KILL_BIG_BOSS,
  TARGET_KILL_DRAGON,
  TARGET_LEVEL_UP,
  TARGET_FLY_CATCH,
  TARGET_HIRE_MERCENARY,
  TARGET_MY_GOLD,
  TARGET_TOTAL_DPS,
};

enum reward_type : int { REWARD_GOLD, REWARD_RUBY };

/// -1 for an unknown reward.
constexpr int convert_pay_type_from_reward(int reward) {
  switch (reward) {
    case REWARD_GOLD: return shop::shop_enum::PAY_TYPE_GOLD;
    case REWARD_RUBY: return shop::shop_enum::PAY_TYPE_RUBY;
    default: return -1;
  }
}

}  // namespace qm::logic::achievement::achievement_enum
