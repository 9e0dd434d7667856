/*
 * Ties the player's account, as the state to be saved, to the slot under DATA_NAME; user_data
 * saves through it.
 */
#pragma once

#include "game/logic/user/user_data.hpp"
#include "game/logic/util/module_slot.hpp"

namespace qm::logic::user {

class save_data final : public util::module_slot, public singleton<save_data> {
 public:
  static constexpr char DATA_NAME[] = "user_data";

 private:
  friend singleton;
  save_data() : module_slot(DATA_NAME, user_data::getInstance()) {}
};

}  // namespace qm::logic::user
