/*
 * Ties the stage manager, as the state to be saved, to the slot under DATA_NAME; the manager saves
 * through it.
 */
#pragma once

#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/util/module_slot.hpp"

namespace qm::logic::stage_data::data {

class save_data final : public util::module_slot, public singleton<save_data> {
 public:
  static constexpr char DATA_NAME[] = "stage_data";

 private:
  friend singleton;
  save_data() : module_slot(DATA_NAME, stage_data_manager::getInstance()) {}
};

}  // namespace qm::logic::stage_data::data
