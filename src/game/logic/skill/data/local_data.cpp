/*
 * Turns a skill's JSON row with its short keys into skill_data, and looks up a skill's effect
 * percentage, which is 0 for an index without a row.
 */
#include "game/logic/skill/data/local_data.hpp"

namespace qm::logic::skill::data {

skill_data skill_data::load(util::json_reader row) {
  // Read ahead of the other fields because the picture path is built from it as well.
  const int index = row["i"].integer();
  return {
      .index = index,
      .name = {row, "n"},
      .desc = {row, "d"},
      .duration = row["du"].number(),
      .cooltime = row["ct"].integer(),
      .rebirth_count = row["r_c"].integer(),
      .effect_percent = row["e"].number(),
      .file_path = util::picture_path("overview_img/skill", index),
  };
}

double local_data::get_effect_percent(int index) const {
  const skill_data* row = get_data_using_index(index);
  return row ? row->effect_percent : 0;
}

}  // namespace qm::logic::skill::data
