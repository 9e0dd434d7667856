#pragma once

#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/util/module_slot.hpp"

namespace qm::logic::levelup::data {

/// Holds the mercenaries, and how far their list has been revealed.
class save_data final : public util::module_slot, public singleton<save_data> {
 public:
  static constexpr char DATA_NAME[] = "levelup_data";

 private:
  friend singleton;
  save_data() : module_slot(DATA_NAME, levelup_info_manager::getInstance()) {}

  bool set_info(const nlohmann::json& info) override;
  nlohmann::json make_info_obj() const override;
};

}  // namespace qm::logic::levelup::data
