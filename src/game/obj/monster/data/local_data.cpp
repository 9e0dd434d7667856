/*
 * Builds one monster_data from one JSON row of the monster table, with the table's short keys
 * spelled out here.
 */
#include "game/obj/monster/data/local_data.hpp"

namespace qm::obj::monster::data {

// The initialisers must stay in the order in which monster_data declares its fields.
monster_data monster_data::load(logic::util::json_reader row) {
  return {
      .index = row["i"].integer(),
      .name = {row, "n"},
      .filename = row["f"].text(),
      .shadow_index = row["sh_i"].integer(),
      .shadow_offset_x = row["sh_ox"].number(),
      .shadow_offset_y = row["sh_oy"].number(),
      .sound_index = row["s_i"].integer(),
      .offset_x = row["o_x"].number(),
      .offset_y = row["o_y"].number(),
      .offset_width = row["o_w"].number(),
      .offset_height = row["o_h"].number(),
  };
}

}  // namespace qm::obj::monster::data
