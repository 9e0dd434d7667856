/*
 * Reads one buff row; the index is taken first because it also selects the picture.
 */
#include "game/logic/buff/data/local_data.hpp"

namespace qm::logic::buff::data {

buff_data buff_data::load(util::json_reader row) {
  const int index = row["i"].integer();
  return {.index = index,
          .name = {row, "n"},
          .desc = {row, "d"},
          .file_path = util::picture_path("overview_img/buff", index)};
}

}  // namespace qm::logic::buff::data
