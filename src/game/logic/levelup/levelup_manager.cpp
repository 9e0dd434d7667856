/*
 * Sells levels, and works out prices, damage and gold bonuses from the formula values, the levelup
 * table and the levels and hearts held by levelup_info_manager. Prices and damages are cached in
 * that manager, so the const calculations here still write to it. A purchase runs from the checks
 * through payment to the level change, and only then to refresh, sound, tracking and achievements.
 */
#include "game/logic/levelup/levelup_manager.hpp"

#include <algorithm>

#include "game/common_lib/image/image_manager.hpp"
#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/levelup/data/save_data.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/stage_data/battle_rules.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/sound/sound_manager.hpp"

namespace qm::logic::levelup {

namespace {

using namespace levelup_enum;
using namespace shop::shop_enum;

constexpr int LAST_ROOKIE_INDEX = 4;
constexpr int LAST_LINEAR_HERO_LEVEL = 10;

levelup_info_manager& company() { return levelup_info_manager::getInstance(); }

const data::levelup_data* row_of(int index) { return data::local_data::getInstance().get_data_using_index(index); }

/// `value` belongs to the mercenary `first`; each later one multiplies it by a factor that grows with its index.
double grow_by_index(double value, int first, int index, double base, double exponent) {
  for (int reached = first + 1; reached <= index; ++reached) {
    // The exponent uses reached + 1, and each step is rounded. From 5 at index 0 with base 2 and
    // exponent 1, index 1 gives 5 * 2^2 = 20 and index 2 gives 20 * 2^3 = 160.
    value = round_half_up(value * std::pow(base, exponent * (reached + 1)));
  }
  return value;
}

double hire_price(int index) {
  const auto& f = formula::values();
  return grow_by_index(f.hero_lv1_cost_start, HERO_INDEX, index, f.hero_lv1_cost_formula1, f.hero_lv1_cost_formula2);
}

double price_factor(int index) {
  const auto& f = formula::values();
  if (index == HERO_INDEX) return f.hero0_cost_formula1;
  return index <= LAST_ROOKIE_INDEX ? f.hero_rookie_cost_formula1 : f.hero_cost_formula1;
}

double chain_price(int index, int level) {
  // Entry n holds the price of level n + 1. From a hire price of 10 and a factor of 1.5 the chain
  // runs 10, 15, 23, as 22.5 is rounded up before the next step. Levels below 1 get the hire
  // price.
  std::vector<double>& chain = company().price_chain(index);
  if (chain.empty()) chain.push_back(hire_price(index));
  const double factor = price_factor(index);
  while (std::ssize(chain) < level) chain.push_back(round_half_up(chain.back() * factor));
  return chain[std::max(level, 1) - 1];
}

/// A level that unlocks a milestone costs extra.
double level_price(int index, int level) {
  const double price = chain_price(index, level);
  const data::levelup_data* row = row_of(index);
  if (!row || !row->get_passive_buff_data_using_level(level)) return price;
  // The surcharge stays out of the chain, so later levels do not build on it.
  return round_half_up(price * formula::values().hero_cost_offset_when_passive_levelup);
}

double base_touch_damage(int level) {
  const auto& f = formula::values();
  const util::linear_growth early{f.hero_damage_start, f.hero_damage_offset1};
  if (level <= LAST_LINEAR_HERO_LEVEL) return early.rounded_at(level);
  // Growth continues from the damage at level 10; level 11 passes 2 as the last argument, level 12
  // passes 3.
  return util::compound(early.rounded_at(LAST_LINEAR_HERO_LEVEL), f.hero_damage_offset2,
                        level - LAST_LINEAR_HERO_LEVEL + 1);
}

double base_dps(int level, int index) {
  const auto& f = formula::values();
  if (index < 1) return 0;
  return grow_by_index(f.mercenary_damage_start, 1, index, f.mercenary_damage_formula1, f.mercenary_damage_formula2) *
         level;
}

struct milestone_bonus {
  double damage_factor = 1;
  double gold_percent = 0;
};

milestone_bonus bonus_at(int index, int level) {
  milestone_bonus bonus;
  const data::levelup_data* row = row_of(index);
  if (!row) return bonus;
  for (const data::passive_buff_data& milestone : row->unlocked_passive_buffs(level)) {
    // Damage bonuses multiply and gold bonuses add up: damage milestones of 2 and 3 give a factor
    // of 6, gold ones of 5 and 10 give 15 percent.
    if (milestone.type == PASSIVE_EFFECT_TYPE_DAMAGE) bonus.damage_factor *= milestone.value;
    if (milestone.type == PASSIVE_EFFECT_TYPE_GOLD) bonus.gold_percent += milestone.value;
  }
  return bonus;
}

double heart_factor(int index) {
  return company().has_dragon_heart(index) ? config_data::values().dragon_heart_add_ratio : 1;
}

}  // namespace

buy_result levelup_manager::buy_level(int index, int count) {
  using namespace achievement::achievement_enum;
  auto& player = user::user_data::getInstance();
  auto& achievements = achievement::achievement_manager::getInstance();

  const int current = company().get_lv(index);
  if (count < 1) return BUY_FAIL_STRANGE_VALUE;
  if (!row_of(index)) return BUY_FAIL_NOT_EXIST;
  // The subtraction keeps a huge count from overflowing; at level 4990 a count of 10 passes and 11
  // fails.
  if (count > MAX_LEVEL - current) return BUY_FAIL_MAX;
  // Payment is the last check, so a purchase refused for another reason costs nothing.
  if (!player.sub_cost(PAY_TYPE_GOLD, calc_cost_total(index, current + 1, current + count))) {
    return BUY_FAIL_COST_SHORTAGE;
  }

  company().add_level(index, count);
  dispatch_refresh();
  sound_manager::getInstance().play_effect(sound_enum::SOUND_LEVELUP);
  player.set_levelup_total_count(player.levelup_total_count() + count);
  log::track_event("levelup", std::to_string(index), std::to_string(current + count));
  // current still holds the level from before the purchase, so 0 means a new hire, which
  // total_count already includes.
  if (current == 0) achievements.set_value(TARGET_HIRE_MERCENARY, company().total_count(), true);
  achievements.add_value(TARGET_LEVEL_UP, count);
  return BUY_OK;
}

double levelup_manager::calc_cost(int level, int index) const {
  if (level > MAX_LEVEL) return util::NO_VALUE;
  if (!company().is_cost_exist(index, level)) company().set_cost(index, level, level_price(index, level));
  return company().get_cost(index, level);
}

double levelup_manager::calc_cost_total(int index, int from, int to) const {
  double total = 0;
  // Past the maximum calc_cost returns -1, which would lower the sum, so callers must check the
  // limit first, as buy_level does. A from above to gives 0.
  for (int level = from; level <= to; ++level) total += calc_cost(level, index);
  return total;
}

double levelup_manager::calc_damage(int buff_type, int level, int index, bool recompute) const {
  if (level > MAX_LEVEL) return util::NO_VALUE;
  // The cache key leaves out buff_type, so callers must pass the type from the mercenary's own
  // row.
  if (!recompute && company().is_damage_exist(index, level)) return company().get_damage(index, level);

  double damage = buff_type == BUFF_TYPE_TOUCH_DAMAGE ? base_touch_damage(level) : base_dps(level, index);
  // A damage milestone of value 0 passes the loading check and makes the factor 0; it is then left
  // out, so the damage is not wiped out.
  if (const double factor = bonus_at(index, level).damage_factor; factor > 0) damage *= factor;
  damage *= heart_factor(index);
  company().set_damage(index, level, damage);
  return damage;
}

int levelup_manager::calc_passive_gold_add(int index, int level) const {
  return to_int32(bonus_at(index, level).gold_percent * heart_factor(index));
}

std::optional<int> levelup_manager::find_dragon_heart_taker(int cleared_stage) const {
  if (!stage_data::battle_rules::is_dragon_stage(cleared_stage) || cleared_stage == game_enum::FINAL_STAGE) return {};
  // The walk starts at the last revealed row and ends before the hero, who is never chosen.
  for (int index = last_item_index_; index > HERO_INDEX; --index) {
    if (company().get_lv(index) != 0 && !company().has_dragon_heart(index)) return index;
  }
  return {};
}

void levelup_manager::set_last_item_index(int position) {
  // exchange stores the new position and hands back the old one, so only a real change is saved.
  if (std::exchange(last_item_index_, position) != position) data::save_data::getInstance().save();
}

texture levelup_manager::get_buff_texture(int buff_type) const {
  switch (buff_type) {
    case BUFF_TYPE_TOUCH_DAMAGE: return ingame_texture(embed_image_ingame_name::icon_hand);
    case BUFF_TYPE_DPS: return ingame_texture(embed_image_ingame_name::icon_dps);
    default: return {};
  }
}

}  // namespace qm::logic::levelup
