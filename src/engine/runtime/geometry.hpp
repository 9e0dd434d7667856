#pragma once

#include <algorithm>

namespace qm {

struct point {
  double x = 0;
  double y = 0;

  bool operator==(const point&) const = default;
};

struct rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const rect&) const = default;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  point center() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return !(width > 0 && height > 0); }
  bool contains(point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

  rect intersected(const rect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
  }

  rect united(const rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales and turns about `pivot`, then puts the pivot at `position`.
  static matrix placing(point position, point scale, double rotation, point pivot);

  point apply(point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The smallest upright rectangle around the mapped one.
  rect apply(const rect& r) const;
  /// A map that flattens everything has no inverse; the result then sends every point out of reach.
  matrix inverse() const;

  /// The map that applies `inner` first.
  matrix operator*(const matrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

}  // namespace qm
