/*
 * Gives buff_info_manager a save slot named "buff_data", which game_manager lists among the slots
 * it loads and saves.
 */
#pragma once

#include "game/logic/buff/buff_info_manager.hpp"
#include "game/logic/util/module_slot.hpp"

namespace qm::logic::buff::data {

class save_data final : public util::module_slot, public singleton<save_data> {
 public:
  static constexpr char DATA_NAME[] = "buff_data";

 private:
  friend singleton;
  save_data() : module_slot(DATA_NAME, buff_info_manager::getInstance()) {}
};

}  // namespace qm::logic::buff::data
