#pragma once

#include "engine/runtime/geometry.hpp"

namespace qm {

using position = point;

}  // namespace qm
