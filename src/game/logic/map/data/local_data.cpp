/*
 * Turns one JSON row into a map_data, deriving the picture's path from the row's index instead of
 * reading it.
 */
#include "game/logic/map/data/local_data.hpp"

namespace qm::logic::map::data {

map_data map_data::load(util::json_reader row) {
  const int index = row["i"].integer();
  return {.index = index, .name = {row, "n"}, .file_path = util::picture_path("full_img/game", index, ".jpg")};
}

}  // namespace qm::logic::map::data
