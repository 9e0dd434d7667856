#pragma once

#include <array>

namespace qm {

/// A filter on colour that keeps alpha: each row gives red, green or blue from the weights of R, G, B and an offset.
struct color_matrix {
  std::array<float, 12> rows{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

  bool operator==(const color_matrix&) const = default;

  /// From -1, black, to 1, white.
  static color_matrix brightness(float amount) { return {{1, 0, 0, amount, 0, 1, 0, amount, 0, 0, 1, amount}}; }
  static color_matrix gray(float r, float g, float b) { return {{r, g, b, 0, r, g, b, 0, r, g, b, 0}}; }
};

}  // namespace qm
