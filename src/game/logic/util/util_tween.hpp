/*
 * Blends two values by a ratio, either in a straight line or along the elastic easing curve.
 */
#pragma once

#include <algorithm>

#include "engine/runtime/easing.hpp"

namespace qm::util_tween {

/// The ratio is kept within 0 and 1.
inline double linear_interpolation(double start, double end, double ratio) {
  const double share = std::clamp(ratio, 0.0, 1.0);
  return (1 - share) * start + share * end;
}

inline double elastic_out(double start, double end, double ratio) {
  // The ratio reaches ease() as given, without the clamp used above.
  return start + (end - start) * ease(easing::elastic_out, ratio);
}

}  // namespace qm::util_tween
