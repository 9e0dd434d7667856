/*
 * Binds the slot named `item_data` to the `item_info_manager` singleton, which saves through it
 * after a change to its records.
 */
#pragma once

#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/util/module_slot.hpp"

namespace qm::logic::item::data {

class save_data final : public util::module_slot, public singleton<save_data> {
 public:
  static constexpr char DATA_NAME[] = "item_data";

 private:
  friend singleton;
  save_data() : module_slot(DATA_NAME, item_info_manager::getInstance()) {}
};

}  // namespace qm::logic::item::data
