#pragma once

#include <cmath>
#include <cstdint>

namespace qm {

/// The nearest whole number; an exact half goes up, also below zero.
inline double round_half_up(double value) {
  const double below = std::floor(value);
  return value - below >= 0.5 ? below + 1 : below;
}

/// The whole part modulo 2^32; 0 for what is not finite.
inline std::uint32_t to_uint32(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

inline std::int32_t to_int32(double value) { return static_cast<std::int32_t>(to_uint32(value)); }

inline constexpr double PI = 3.14159265358979323846;

constexpr double radians(double degrees) { return degrees * PI / 180; }

}  // namespace qm
