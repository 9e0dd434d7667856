#pragma once

namespace qm::logic::skill::skill_enum {

enum skill_index : int {
  TYPE_BUFF_UP,      // more DPS for a while
  TYPE_POWER_TOUCH,  // more tap damage for a while
  TYPE_POWER_UP,     // each use adds to the DPS until the next resurrection
  TYPE_HIGH_TOUCH,   // every tap is critical for a while
  TYPE_POWER_UP2,    // for gems, each use adds a random share to the DPS until the next resurrection
};

}  // namespace qm::logic::skill::skill_enum
