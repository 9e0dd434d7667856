#pragma once

#include <vector>

#include "engine/runtime/geometry.hpp"

namespace qm {
class display_object;
}

namespace qm::stages::game {
class stage_field;
}

/// What a player finds on the screen. Places are in screen pixels.
namespace qm::drive {

stages::game::stage_field& field();

/// The middles of the enabled buttons that a tap would land on, bottom first.
std::vector<point> reachable_buttons();
std::vector<point> reachable_buttons(const display_object& within);
/// Those of the popups and of the native side's sheets.
std::vector<point> buttons_over_the_screen();

/// A place where the monster is hit, whether the controller column is open or not.
point monster_spot();
/// In words; null while a fight is on and nothing stands between a finger and the monster.
const char* find_obstacle();
inline bool is_free_play() { return !find_obstacle(); }

}  // namespace qm::drive
