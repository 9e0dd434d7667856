/*
 * Decides whether a skill may be used, charges for the one that costs gems and starts it through
 * skill_info_manager. The skill's record then calls back into add_effect and restore_effect, which
 * have user_data recompute a total instead of adding or subtracting an amount.
 */
#include "game/logic/skill/skill_manager.hpp"

#include "game/logic/formula/local_data.hpp"
#include "game/logic/shop/shop_enum.hpp"
#include "game/logic/skill/data/local_data.hpp"
#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/sound/sound_manager.hpp"

namespace qm::logic::skill {

using namespace skill_enum;
using user::user_data;

bool skill_manager::use_skill(int index) {
  if (!has_enough_rebirth_count(index)) return false;
  // The lock is checked before this, so a locked skill costs nothing.
  if (index == TYPE_POWER_UP2 &&
      !user_data::getInstance().sub_cost(shop::shop_enum::PAY_TYPE_RUBY, formula::values().skill_power_up2_cost)) {
    return false;
  }
  skill_info_manager::getInstance().use_skill(index);
  sound_manager::getInstance().play_effect(sound_enum::SOUND_ITEM_USE);
  return true;
}

bool skill_manager::has_enough_rebirth_count(int index) const {
  const data::skill_data* row = data::local_data::getInstance().get_data_using_index(index);
  return row && user_data::getInstance().rebirth_count() >= row->rebirth_count;
}

void skill_manager::add_effect(int index) {
  switch (index) {
    case TYPE_BUFF_UP:
    case TYPE_POWER_UP:
    case TYPE_POWER_UP2: return user_data::getInstance().refresh_damage();
    case TYPE_POWER_TOUCH: return user_data::getInstance().refresh_touch_damage();
    // TYPE_HIGH_TOUCH ends up here, as it has no total to recompute.
    default: return;
  }
}

void skill_manager::restore_effect(int index) {
  // What TYPE_POWER_UP2 has added outlasts its period, so the end of that period changes no total.
  if (index != TYPE_POWER_UP2) add_effect(index);
}

}  // namespace qm::logic::skill
