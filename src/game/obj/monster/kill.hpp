#pragma once

#include "engine/runtime/geometry.hpp"

namespace qm::obj {

/// What the drops need to know of a monster that has died.
struct kill {
  point place;
  bool is_boss = false;
  int monster_index = 0;
};

}  // namespace qm::obj
