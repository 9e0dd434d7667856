/*
 * Adds the position of the last revealed row to what module_slot saves and restores itself.
 */
#include "game/logic/levelup/data/save_data.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/levelup/levelup_manager.hpp"

namespace qm::logic::levelup::data {

namespace {
constexpr char KEY_LAST_ITEM_INDEX[] = "l_i_i";
}

bool save_data::set_info(const nlohmann::json& info) {
  if (!module_slot::set_info(info)) return false;
  // For an empty table the last row would be -1; max keeps the upper bound at 0.
  const int last_row = std::max(0, local_data::getInstance().data_length() - 1);
  // This comes after the base class has taken its part, because a changed position makes the
  // setter save at once.
  levelup_manager::getInstance().set_last_item_index(util::json_reader(info)[KEY_LAST_ITEM_INDEX].integer(0, last_row));
  return true;
}

nlohmann::json save_data::make_info_obj() const {
  nlohmann::json info = module_slot::make_info_obj();
  info[KEY_LAST_ITEM_INDEX] = levelup_manager::getInstance().last_item_index();
  return info;
}

}  // namespace qm::logic::levelup::data
