#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace qm::drive {

int current_screen();
int current_stage();
/// The ids of the popups that are open, lowest first.
std::vector<int> open_popups();

/// What the `state` command prints. Positions and sizes are in design units.
nlohmann::json game_state();

}  // namespace qm::drive
