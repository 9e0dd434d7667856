/*
 * Turns one JSON row into a goal with its reward, passing the whole row to the texts so they can
 * pick their fields.
 */
#include "game/logic/achievement/data/local_data.hpp"

namespace qm::logic::achievement::data {

achievement_data achievement_data::load(util::json_reader row) {
  return {
      .index = row["i"].integer(),
      .name = {row, "n"},
      .desc = {row, "d"},
      .target_type = row["t"].integer(),
      .count = row["c"].number(),
      .reward_type = row["r_t"].integer(),
      .reward_count = row["r_c"].number(),
  };
}

}  // namespace qm::logic::achievement::data
