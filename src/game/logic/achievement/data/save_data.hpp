#pragma once

#include "game/logic/achievement/achievement_info_manager.hpp"
#include "game/logic/util/module_slot.hpp"

namespace qm::logic::achievement::data {

/// Every tap feeds an achievement, so this slot alone drops saves that come too close together.
class save_data final : public util::module_slot, public singleton<save_data> {
 public:
  static constexpr char DATA_NAME[] = "ach_data";
  static constexpr double SAVE_INTERVAL_SEC = 25;

 private:
  friend singleton;
  save_data() : module_slot(DATA_NAME, achievement_info_manager::getInstance(), SAVE_INTERVAL_SEC) {}
};

}  // namespace qm::logic::achievement::data
