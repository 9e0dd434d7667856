#pragma once

#include "engine/ports/pictures.hpp"

namespace qm {

/// A PNG or JPEG file's pixels, premultiplied; nothing when it is broken.
std::optional<bitmap> decode_picture(bytes_view file);
/// Only the size that its header states.
std::optional<bitmap> measure_picture(bytes_view file);

/// Turns rows of straight RGBA into premultiplied ones.
void premultiply(bitmap& picture);

}  // namespace qm
