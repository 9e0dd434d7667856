#pragma once

#include "engine/display/geometry.hpp"

namespace qm {

using position = point;

}  // namespace qm
