/*
 * Carries out purchases and computes prices and effects, while the levels, the periods and the
 * cached results live in `item_info_manager`. A purchase takes the gems first, then raises the
 * level or starts the period, and finally tells the listeners. The two video items leave that path
 * early and come back through `use_item`, which charges nothing.
 */
#include "game/logic/item/item_manager.hpp"

#include <optional>

#include "game/logic/formula/local_data.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/item/data/local_data.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/sound/sound_manager.hpp"

namespace qm::logic::item {

namespace {

using namespace item_enum;
using shop::shop_enum::buy_result;

constexpr double DPS_BOOST_FACTOR = 10;

item_info_manager& items() { return item_info_manager::getInstance(); }

struct upgrade_terms {
  util::linear_growth cost;
  util::linear_growth effect;
};

// Only these five items grow with their level. Empty for the rest, whose cost or effect is either
// fixed or NO_VALUE.
std::optional<upgrade_terms> terms_of(int index) {
  const auto& f = formula::values();
  switch (index) {
    case TYPE_3: return {{{f.item3_cost_start, f.item3_cost_offset}, {f.item3_buff_start, f.item3_buff_offset}}};
    case TYPE_4: return {{{f.item4_cost_start, f.item4_cost_offset}, {f.item4_buff_start, f.item4_buff_offset}}};
    case TYPE_BAG:
      return {{{f.item_bag_cost_start, f.item_bag_cost_offset}, {f.item_bag_buff_start, f.item_bag_buff_offset}}};
    case TYPE_CLOAK:
      return {
          {{f.item_cloak_cost_start, f.item_cloak_cost_offset}, {f.item_cloak_buff_start, f.item_cloak_buff_offset}}};
    case TYPE_HAT:
      return {{{f.item_hat_cost_start, f.item_hat_cost_offset}, {f.item_hat_buff_start, f.item_hat_buff_offset}}};
    default: return {};
  }
}

}  // namespace

buy_result item_manager::buy_level(int index) {
  const data::item_data* row = data::local_data::getInstance().get_data_using_index(index);
  if (!row) return buy_result::BUY_FAIL_NOT_EXIST;

  if (index == TYPE_1 || index == TYPE_2) {
    const int reward = index == TYPE_1 ? game_enum::AD_REWARD_ITEM_TYPE1 : game_enum::AD_REWARD_ITEM_TYPE2;
    reward::reward_manager::getInstance().dispatch_show_ad(true, game_enum::AD_TYPE_UNITY_ADS, reward);
    // BUY_OK means here that the video was requested; the item has not started yet.
    return buy_result::BUY_OK;
  }

  // The price is that of the level about to be reached: an item at level 4 is charged for level 5.
  const int level = items().get_lv(index) + 1;
  if (!user::user_data::getInstance().sub_cost(shop::shop_enum::PAY_TYPE_RUBY, calc_cost(index, level))) {
    return buy_result::BUY_FAIL_COST_SHORTAGE;
  }
  if (row->is_upgrade_item) {
    items().add_level(index);
    sound_manager::getInstance().play_effect(sound_enum::SOUND_ITEM_UPGRADE);
  } else {
    // `use_item` would send the refresh event as well, and the one below would then be the second.
    start_item(index);
  }
  dispatch_refresh(index);
  log::track_event("item use", std::to_string(index), std::to_string(level));
  return buy_result::BUY_OK;
}

void item_manager::use_item(int index) {
  start_item(index);
  dispatch_refresh(index);
}

void item_manager::start_item(int index) {
  items().use_item(index);
  // The period has to be running by now, because the recomputed damage depends on it.
  add_effect(index);
  sound_manager::getInstance().play_effect(sound_enum::SOUND_ITEM_USE);
}

double item_manager::calc_cost(int index, int level) const {
  // The limit comes before the fixed prices and the cache: TYPE_CLOAK has a price at level 50 and
  // NO_VALUE at 51.
  if (level > max_level(index)) return util::NO_VALUE;
  if (index == TYPE_1) return formula::values().item1_cost;
  if (index == TYPE_2) return formula::values().item2_cost;
  const auto terms = terms_of(index);
  if (!terms) return util::NO_VALUE;
  // Each pair of index and level is computed once; later calls read the cache and do not look at
  // the formula values again.
  if (!items().is_cost_exist(index, level)) items().set_cost(index, level, terms->cost.rounded_at(level));
  return items().get_cost(index, level);
}

double item_manager::calc_buff(int index, int level) const {
  if (level > max_level(index)) return util::NO_VALUE;
  // An item that was never bought has no effect, and this test precedes the fixed factor: TYPE_1
  // gives 0 at level 0 and 10 at level 1.
  if (level == 0) return 0;
  if (index == TYPE_1) return DPS_BOOST_FACTOR;
  const auto terms = terms_of(index);
  if (!terms) return util::NO_VALUE;
  if (!items().is_buff_exist(index, level)) items().set_buff(index, level, terms->effect.rounded_at(level));
  return items().get_buff(index, level);
}

int item_manager::max_level(int index) const {
  switch (index) {
    case TYPE_BAG: return MAX_LEVEL_BAG;
    case TYPE_CLOAK: return MAX_LEVEL_CLOAK;
    case TYPE_HAT: return MAX_LEVEL_HAT;
    // Also the answer for an unknown index, so a limit is no proof that the item exists.
    default: return MAX_LEVEL;
  }
}

void item_manager::add_effect(int index) {
  // The damage is recomputed as a whole and not multiplied in place, which is why the same call
  // serves for the start and the end of a period, and why repeating it does no harm. Other items
  // need no recount here.
  if (index == TYPE_1) user::user_data::getInstance().refresh_damage();
}

}  // namespace qm::logic::item
