#pragma once

namespace qm::logic::item::item_enum {

enum item_index : int {
  TYPE_1,          // timed: ten times the DPS
  TYPE_2,          // timed: DPS hits may be critical
  TYPE_3,          // more DPS
  TYPE_4,          // more keys for a resurrection
  TYPE_GOLD_TRAP,  // bought once: the bonus target is caught by itself
  TYPE_CANDY,      // bought once: the bonus target comes twice as often
  TYPE_BAG,        // more gold for a kill
  TYPE_CLOAK,      // shorter cooldowns
  TYPE_HAT,        // longer skills
};

inline constexpr int MAX_LEVEL = 500;
inline constexpr int MAX_LEVEL_BAG = 500;
inline constexpr int MAX_LEVEL_CLOAK = 50;
inline constexpr int MAX_LEVEL_HAT = 50;

}  // namespace qm::logic::item::item_enum
