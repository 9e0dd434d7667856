/*
 * Ties the records of skill_info_manager to the save module named skill_data, the same name that
 * the file export looks up.
 */
#pragma once

#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/util/module_slot.hpp"

namespace qm::logic::skill::data {

class save_data final : public util::module_slot, public singleton<save_data> {
 public:
  static constexpr char DATA_NAME[] = "skill_data";

 private:
  friend singleton;
  save_data() : module_slot(DATA_NAME, skill_info_manager::getInstance()) {}
};

}  // namespace qm::logic::skill::data
