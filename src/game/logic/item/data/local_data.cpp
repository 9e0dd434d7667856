/*
 * Builds an item from one row of its table; the index also selects the picture, so the two have to
 * agree.
 */
#include "game/logic/item/data/local_data.hpp"

namespace qm::logic::item::data {

item_data item_data::load(util::json_reader row) {
  const int index = row["i"].integer();
  return {
      .index = index,
      .name = {row, "n"},
      .desc = {row, "d"},
      .duration = row["du"].integer(),
      .is_upgrade_item = row["i_u"].truth(),
      .file_path = util::picture_path("overview_img/item", index),
  };
}

}  // namespace qm::logic::item::data
