/*
 * Maps the share of time passed to the share of the way covered. `ease` settles both ends itself,
 * then picks a basic curve, which `out` and `in_out` can mirror into its other forms.
 */
#include "engine/runtime/easing.hpp"

#include <algorithm>
#include <array>

#include "engine/runtime/numbers.hpp"

namespace qm {
namespace {

double quad(double t) { return t * t; }
double sine(double t) { return 1 - std::cos(t * PI / 2); }

// Dips below 0 before it rises, to about -0.1 near t = 0.42.
double back(double t) {
  constexpr double OVERSHOOT = 1.70158;
  return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// A fall and three ever lower hops, all parabolas of the same gravity.
double bounce(double t) {
  const auto hop = [&](double peak_time, double peak) { return quad(2.75 * t - peak_time) + peak; };
  // The lowest parabola is the current hop, and neighbours cross at 1, the landing. At t = 0.5 the
  // second one wins with 0.765625.
  return std::min({hop(0, 0), hop(1.5, 0.75), hop(2.25, 0.9375), hop(2.625, 0.984375)});
}

// Overshoots to about 1.35 at t = 0.15. At t = 1 it would still be slightly off 1, which the early
// return in `ease` hides.
double elastic(double t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * PI / 0.3); }

double out(double (*in)(double), double t) { return 1 - in(1 - t); }
// The first half runs the curve at half size, the second half mirrors it: `quad` at 0.75 gives 1 -
// 0.25 / 2 = 0.875.
double in_out(double (*in)(double), double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

double ease(easing curve, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (curve) {
    case easing::linear: return t;
    // The jump to 1 comes from the check for t >= 1 above.
    case easing::step: return 0;
    case easing::quad_in: return quad(t);
    case easing::quad_out: return out(quad, t);
    case easing::quad_in_out: return in_out(quad, t);
    case easing::sine_in: return sine(t);
    case easing::sine_out: return out(sine, t);
    case easing::sine_in_out: return in_out(sine, t);
    case easing::back_in: return back(t);
    case easing::back_out: return out(back, t);
    case easing::back_in_out: return in_out(back, t);
    case easing::bounce_out: return bounce(t);
    case easing::elastic_out: return elastic(t);
  }
  // A number outside the enum moves linearly.
  return t;
}

std::optional<easing> easing_named(std::string_view name) {
  // The order must match the enum, since the index found is cast to it: "quad_in" at 2 is
  // easing::quad_in.
  constexpr std::array NAMES{"linear",      "step",       "quad_in",     "quad_out", "quad_in_out",
                             "sine_in",     "sine_out",   "sine_in_out", "back_in",  "back_out",
                             "back_in_out", "bounce_out", "elastic_out"};
  const auto found = std::find(NAMES.begin(), NAMES.end(), name);
  if (found == NAMES.end()) return std::nullopt;
  return static_cast<easing>(found - NAMES.begin());
}

}  // namespace qm
