/*
 * Collects the settings of a tween through chained calls, then hands it to the clock, which writes
 * the numbers on each `advance`. The start time is fixed when the tween is added, but the starting
 * values are read only at the first step after the delay. Each step writes all the numbers before
 * it calls back.
 */
#include "engine/runtime/tween.hpp"

#include "engine/runtime/timers.hpp"

namespace qm {

tween&& tween::to(double& number, double end) && {
  tracks_.push_back({&number, end, std::nullopt});
  return std::move(*this);
}

tween&& tween::through(double& x, double& y, point via, point end) && {
  tracks_.push_back({&x, end.x, via.x});
  tracks_.push_back({&y, end.y, via.y});
  return std::move(*this);
}

tween&& tween::after(double delay_seconds) && {
  delay_seconds_ = delay_seconds;
  return std::move(*this);
}

tween&& tween::each_step(std::function<void()> callback) && {
  on_step_ = std::move(callback);
  return std::move(*this);
}

tween&& tween::then(std::function<void()> callback) && {
  on_complete_ = std::move(callback);
  return std::move(*this);
}

connection tween::start() && { return tween_clock::getInstance().add(std::move(*this)); }

struct tween_clock::running : slot {
  running(tween started, double now) : motion(std::move(started)), begin_ms(now + motion.delay_seconds_ * 1000) {}

  void advance(double now) {
    if (now < begin_ms) return;
    // Read this late so that changes made to the numbers during the delay count.
    if (!std::exchange(has_begun, true)) {
      for (tween::track& each : motion.tracks_) each.begin = *each.number;
    }
    // A tween of 0.3 s that began at 1200 has a share of 0.5 at 1350. One without a duration ends
    // at its first step.
    const double share = motion.seconds_ > 0 ? (now - begin_ms) / (motion.seconds_ * 1000) : 1;
    const double t = ease(motion.curve_, share);
    // The last step writes the exact end, whatever the curve or rounding would give.
    for (const tween::track& each : motion.tracks_) *each.number = share >= 1 ? each.end : value_at(each, t);
    if (motion.on_step_) motion.on_step_();
    // If the step callback has left `active` false, the completion callback is not run.
    if (share < 1 || !std::exchange(active, false)) return;

    unfinished.reset();
    if (motion.on_complete_) std::exchange(motion.on_complete_, nullptr)();
  }

  static double value_at(const tween::track& moving, double t) {
    const double straight = moving.begin + (moving.end - moving.begin) * t;
    if (!moving.via) return straight;
    // The added bend is zero at both ends and full at t = 0.5. From 0 to 10 via 8, the middle is 5
    // + 1 * (8 - 5) = 8.
    return straight + 4 * t * (1 - t) * (*moving.via - (moving.begin + moving.end) / 2);
  }

  tween motion;
  double begin_ms;
  bool has_begun = false;
  std::optional<counted<tween_kind>> unfinished{std::in_place};
};

connection tween_clock::add(tween motion) {
  return running_.add(std::make_shared<running>(std::move(motion), now_ms()));
}

void tween_clock::advance() {
  const double now = now_ms();
  running_.for_each([&](running& each) { each.advance(now); });
}

bool tween_clock::is_idle() const { return running_.empty(); }

}  // namespace qm
