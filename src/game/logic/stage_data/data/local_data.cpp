/*
 * Turns one row of the stage table into a stage_data record, gathering the four monster columns
 * into one list.
 */
#include "game/logic/stage_data/data/local_data.hpp"

namespace qm::logic::stage_data::data {

stage_data stage_data::load(util::json_reader row) {
  stage_data loaded{
      .stage = row["s"].integer(),
      .map_index = row["m_i"].integer(),
      .boss_index = row["b_i"].integer(),
      .reward_gold_count = row["r_c"].integer(),
      .boss_reward_value = row["r_b_v"].number(),
      .boss_reward_count = row["r_b_c"].integer(),
  };
  for (const char* key : {"e1_i", "e2_i", "e3_i", "e4_i"}) {
    // A negative kind is skipped and later ones move up: 3, -1, 5, -1 gives 3, 5.
    if (const int kind = row[key].integer(); kind >= 0) loaded.monster_indexes.push_back(kind);
  }
  return loaded;
}

}  // namespace qm::logic::stage_data::data
