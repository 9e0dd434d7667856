/*
 * Builds a gray color matrix and sets it as a picture's filter, in place of the one it had.
 */
#pragma once

#include "engine/display/display_object.hpp"

namespace qm::logic::util::util_image {

/// A weight of -1 stands for its default.
inline color_matrix make_gray_filter_gpu(float red = -1, float green = -1, float blue = -1) {
  const auto or_default = [](float weight, float fallback) { return weight == -1 ? fallback : weight; };
  // The default weights add up to 1: 0.2225 + 0.7169 + 0.0606.
  return color_matrix::gray(or_default(red, 0.2225F), or_default(green, 0.7169F), or_default(blue, 0.0606F));
}

inline void set_gray_filter(display_object& picture) { picture.filter = make_gray_filter_gpu(); }

}  // namespace qm::logic::util::util_image
