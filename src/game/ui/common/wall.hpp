#pragma once

#include "engine/display/sprite.hpp"

/// What surrounds a panel or a picture of fixed size on a screen of another shape.
namespace qm::ui {

/// A papered wall as large as the screen, below all that `parent` holds. It lets touches through.
ptr<sprite> init_wall(sprite& parent);
/// A wooden frame around `picture`, none of which it covers.
void init_picture_frame(sprite& parent, const rect& picture);

}  // namespace qm::ui
