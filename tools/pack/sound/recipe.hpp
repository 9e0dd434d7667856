#pragma once

#include "pack/sound/wave.hpp"

namespace qm::pack {

/// The effect that a recipe describes, not yet levelled. docs/content.md explains the lines of one.
wave follow_recipe(const std::string& recipe);

}  // namespace qm::pack
