#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qm {

/// Skeleton files store these by number: add new ones at the end.
enum class easing : std::uint8_t {
  linear,
  step,
  quad_in,
  quad_out,
  quad_in_out,
  sine_in,
  sine_out,
  sine_in_out,
  back_in,
  back_out,
  back_in_out,
  bounce_out,
  elastic_out,
};

/// How far a motion has come after the share `t` of its time.
double ease(easing curve, double t);
std::optional<easing> easing_named(std::string_view name);

}  // namespace qm
