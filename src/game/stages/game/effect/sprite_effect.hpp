#pragma once

#include "engine/display/sprite.hpp"
#include "engine/render/texture.hpp"

namespace qm::stages::game {

/// The layer of the effects drawn frame by frame, each of which plays once and removes itself. No effect id has such
/// frames, so the caller brings them.
class sprite_effect : public sprite {
 public:
  /// False without frames.
  bool make(std::vector<texture> frames, point place);
};

}  // namespace qm::stages::game
