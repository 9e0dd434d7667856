/*
 * Picks the monster for a wave or a boss fight, and works out what a kill or a caught target pays
 * and which achievement it counts for. Random draws come in as arguments and results go back as
 * values, so nothing is credited here; count alone passes a tally on to the achievements. A stage
 * without a row has no monster and pays nothing for a kill, though the kill is still tallied.
 */
#include "game/logic/stage_data/battle_pay.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/numbers.hpp"
#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/stage_data/battle_rules.hpp"
#include "game/logic/stage_data/data/local_data.hpp"
#include "game/obj/monster/data/monster_enum.hpp"

namespace qm::logic::stage_data::battle_pay {

namespace {

using namespace achievement::achievement_enum;
using namespace reward::reward_enum;
namespace monster_enum = obj::monster::data::monster_enum;

/// A gold box that pays more kills than this makes its coins larger and not more.
constexpr double MAX_GOLD_BOX_COIN_FACTOR = 3;

const data::stage_data* row_of(int stage) { return data::local_data::getInstance().get_data_using_level(stage); }

pay kill_gold(int stage, bool is_gold_box) {
  const auto* row = row_of(stage);
  if (!row) return {};
  const double gold = battle_rules::kill_gold(stage);
  if (!is_gold_box) return {TYPE_GOLD, gold, row->reward_gold_count};
  const double kills = gold_box_kills();
  // With 5 coins on the row, a box worth 2 kills drops 10 coins and one worth 8 drops 5 * 3 = 15,
  // while its gold is still multiplied by 8.
  return {TYPE_GOLD, gold * kills, to_int32(row->reward_gold_count * std::min(kills, MAX_GOLD_BOX_COIN_FACTOR))};
}

/// Gold comes as one coin, keys and gems one by one and whole.
pay prize(int type, double value) {
  if (type == TYPE_GOLD) return {TYPE_GOLD, value, 1};
  if (type != TYPE_KEY && type != TYPE_RUBY) return {};
  // Rounded up, so a fraction still pays a whole piece: 0.2 gives 1 and 2.5 gives 3.
  const double whole = std::ceil(value);
  return {static_cast<reward::reward_enum::reward_type>(type), whole, to_int32(whole)};
}

}  // namespace

std::optional<int> wave_monster(int stage, int wave, double draw) {
  const auto* row = row_of(stage);
  if (!row) return std::nullopt;
  // Waves count from 1 and the row's monsters from 0. A draw equal to the probability still brings
  // the gold box.
  return draw <= battle_rules::gold_box_probability() ? monster_enum::INDEX_GOLD_BOX : row->get_monster_index(wave - 1);
}

std::optional<int> boss_monster(int stage) {
  const auto* row = row_of(stage);
  return row ? std::optional(row->boss_index) : std::nullopt;
}

spoils kill(int stage, int monster, bool is_boss) {
  const bool is_big = is_boss && battle_rules::is_special_boss_stage(stage);
  // The dragon test comes first, so a dragon counts as one even when it is a special boss. An
  // ordinary boss counts as a plain monster.
  const tally counted{monster_enum::is_dragon_type(monster) ? TARGET_KILL_DRAGON
                      : is_big                              ? TARGET_KILL_BIG_BOSS
                                                            : TARGET_KILL_MONSTER};
  if (!is_boss) return {kill_gold(stage, monster == monster_enum::INDEX_GOLD_BOX), counted};
  const auto* row = row_of(stage);
  if (!row) return {{}, counted};
  // The amount is count times value: a count of 3 and a value of 2 pay 6 in 3 pieces.
  return {{is_big ? TYPE_RUBY : TYPE_KEY, row->boss_reward_count * row->boss_reward_value, row->boss_reward_count},
          counted};
}

spoils catch_target(int stage, double draw) {
  const auto& config = config_data::values();
  const tally counted{TARGET_FLY_CATCH};
  // One draw serves both prizes, as bands laid end to end. With ratios of 0.1 and 0.2, a draw
  // below 0.1 gives the first prize, one from there to below 0.3 the second, and the rest pay the
  // gold of an ordinary kill.
  if (draw < config.mouse_reward1_ratio)
    return {prize(config.mouse_reward1_index, config.mouse_reward1_value), counted};
  if (draw < config.mouse_reward1_ratio + config.mouse_reward2_ratio) {
    return {prize(config.mouse_reward2_index, config.mouse_reward2_value), counted};
  }
  return {kill_gold(stage, false), counted};
}

tally taps(double count) { return {TARGET_CLICK, count}; }

double gold_box_kills() { return config_data::values().gold_box_value_offset; }

void count(const tally& counted) {
  achievement::achievement_manager::getInstance().add_value(counted.target, counted.by);
}

}  // namespace qm::logic::stage_data::battle_pay
