/*
 * Builds, applies and inverts the affine maps.
 */
#include "engine/runtime/geometry.hpp"

#include <cmath>
#include <limits>

namespace qm {

matrix matrix::placing(point position, point scale, double rotation, point pivot) {
  matrix m{scale.x, 0, 0, scale.y};
  if (rotation != 0) {
    const double cos = std::cos(rotation), sin = std::sin(rotation);
    m = {scale.x * cos, scale.x * sin, -scale.y * sin, scale.y * cos};
  }
  // The translation cancels where scale and turn took the pivot: with scale 2, pivot x 10 and
  // position x 100, tx is 80, and 2 * 10 + 80 = 100.
  m.tx = position.x - (m.a * pivot.x + m.c * pivot.y);
  m.ty = position.y - (m.b * pivot.x + m.d * pivot.y);
  return m;
}

rect matrix::apply(const rect& r) const {
  const point origin = apply(point{r.x, r.y});
  // These are the mapped edges; their negative parts shift the corner. A 4 by 2 rectangle at the
  // origin, given a quarter turn, has across (0, 4) and down (-2, 0), so it becomes x -2, y 0,
  // width 2, height 4.
  const point across{a * r.width, b * r.width}, down{c * r.height, d * r.height};
  return {origin.x + std::min(0.0, across.x) + std::min(0.0, down.x),
          origin.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

matrix matrix::inverse() const {
  const double det = a * d - b * c;
  constexpr double FAR = std::numeric_limits<float>::max();
  if (det == 0) return {0, 0, 0, 0, FAR, FAR};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace qm
