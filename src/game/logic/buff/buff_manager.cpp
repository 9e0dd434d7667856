/*
 * Prices buff levels, computes their effects and sells them for keys. The formula table gives each
 * buff a start and an offset, to which fixed caps are added. Results are cached in
 * `buff_info_manager`, which also holds the levels, so a level is computed once and then looked
 * up.
 */
#include "game/logic/buff/buff_manager.hpp"

#include <optional>

#include "game/logic/buff/buff_info_manager.hpp"
#include "game/logic/buff/data/local_data.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/sound/sound_manager.hpp"

namespace qm::logic::buff {

namespace {

using namespace buff_enum;
using namespace shop::shop_enum;

buff_info_manager& buffs() { return buff_info_manager::getInstance(); }

struct buff_terms {
  util::linear_growth cost;
  util::linear_growth value;
  int max_level;
  double max_value;

  /// Unlike a price, a value is rounded only once, to one decimal.
  double value_at(int level) const {
    // Level 1 gives the start value as it stands, without rounding.
    if (level < 2) return value.start;
    double sum = value.start;
    // Runs `level - 1` times. With a start of 0.5 and an offset of 0.33, level 3 sums to 1.16,
    // which is rounded to 1.2.
    for (int reached = 1; reached < level; ++reached) sum += value.offset;
    const double rounded = round_half_up(sum * 10) / 10;
    // A value above the cap is not cut down to it but counts as not sold: under a cap of 52, 52.0
    // stands and 52.1 gives `NO_VALUE`.
    return max_value != util::NO_VALUE && rounded > max_value ? util::NO_VALUE : rounded;
  }
};

// Empty for an index without levels, such as `TYPE_REBIRTH`.
std::optional<buff_terms> terms_of(int index) {
  const auto& f = formula::values();
  switch (index) {
    case TYPE_1:
      return {{{f.buff1_cost_start, f.buff1_cost_offset},
               {f.buff1_buff_start, f.buff1_buff_offset},
               MAX_LEVEL_TYPE_1,
               MAX_VALUE_TYPE_1}};
    case TYPE_2:
      return {{{f.buff2_cost_start, f.buff2_cost_offset},
               {f.buff2_buff_start, f.buff2_buff_offset},
               MAX_LEVEL_TYPE_2,
               MAX_VALUE_TYPE_2}};
    case TYPE_3:
      return {{{f.buff3_cost_start, f.buff3_cost_offset},
               {f.buff3_buff_start, f.buff3_buff_offset},
               MAX_LEVEL_TYPE_3,
               MAX_VALUE_TYPE_3}};
    case TYPE_4:
      return {{{f.buff4_cost_start, f.buff4_cost_offset},
               {f.buff4_buff_start, f.buff4_buff_offset},
               MAX_LEVEL_TYPE_4,
               MAX_VALUE_TYPE_4}};
    case TYPE_5:
      return {{{f.buff5_cost_start, f.buff5_cost_offset},
               {f.buff5_buff_start, f.buff5_buff_offset},
               MAX_LEVEL_TYPE_5,
               MAX_VALUE_TYPE_5}};
    default: return {};
  }
}

}  // namespace

buy_result buff_manager::buy_level(int index) {
  auto& player = user::user_data::getInstance();

  if (!data::local_data::getInstance().get_data_using_index(index)) return BUY_FAIL_NOT_EXIST;
  // The price is that of the level being bought, not the current one.
  const int level = buffs().get_lv(index) + 1;
  if (!player.sub_cost(PAY_TYPE_KEY, calc_cost(index, level))) return BUY_FAIL_COST_SHORTAGE;

  // Raised only after the keys are taken, so a shortage leaves the level alone.
  buffs().add_level(index);
  // Tap damage depends on this buff, and must be worked out after the new level is stored.
  if (index == TYPE_4) player.refresh_touch_damage();
  dispatch_refresh(index);
  sound_manager::getInstance().play_effect(sound_enum::SOUND_ITEM_UPGRADE);
  log::track_event("buff levelup", std::to_string(index), std::to_string(level));
  return BUY_OK;
}

double buff_manager::calc_buff(int index, int level) const {
  // Tested first, so an unbought buff gives 0 even when its index has no terms.
  if (level == 0) return 0;
  const auto terms = terms_of(index);
  if (!terms || level > terms->max_level) return util::NO_VALUE;
  if (buffs().is_buff_exist(index, level)) return buffs().get_buff(index, level);
  const double value = terms->value_at(level);
  // A value beyond the cap is not cached, and is worked out again each time.
  if (value != util::NO_VALUE) buffs().set_buff(index, level, value);
  return value;
}

double buff_manager::calc_cost(int index, int level) const {
  const auto terms = terms_of(index);
  if (!terms || level > terms->max_level) return util::NO_VALUE;
  // The cache belongs to the other singleton, which is why a const method can fill it.
  if (!buffs().is_cost_exist(index, level)) buffs().set_cost(index, level, terms->cost.rounded_at(level));
  return buffs().get_cost(index, level);
}

int buff_manager::max_level(int index) const {
  const auto terms = terms_of(index);
  // An index without terms gets 500, so loading a record still has an upper bound.
  return terms ? terms->max_level : MAX_LEVEL_TYPE_1;
}

}  // namespace qm::logic::buff
