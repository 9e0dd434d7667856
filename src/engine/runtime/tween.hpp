#pragma once

#include "engine/runtime/easing.hpp"
#include "engine/runtime/geometry.hpp"
#include "engine/runtime/signal.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

/// Moves numbers to new values in real time, also while the display is stopped:
///
///     logo->play(tween(0.3).to(logo->alpha, 1).then([this] { hold(); }));
///     fade_ = tween(2, easing::linear).to(volume_, 0).each_step([this] { apply(); }).start();
///
/// The numbers must outlive the tween: let the object that has them, or its owner, hold it.
class tween {
 public:
  explicit tween(double seconds, easing curve = easing::quad_out) : seconds_(seconds), curve_(curve) {}

  /// From the value that the number has when the delay is over.
  tween&& to(double& number, double end) &&;
  /// Along a smooth curve that passes through `via` half way.
  tween&& through(double& x, double& y, point via, point end) &&;
  tween&& after(double delay_seconds) &&;
  tween&& each_step(std::function<void()> callback) &&;
  tween&& then(std::function<void()> callback) &&;

  connection start() &&;

 private:
  friend class tween_clock;

  struct track {
    double* number;
    double end;
    std::optional<double> via;
    double begin = 0;
  };

  double seconds_;
  easing curve_;
  double delay_seconds_ = 0;
  std::vector<track> tracks_;
  std::function<void()> on_step_;
  std::function<void()> on_complete_;
};

class tween_clock : public singleton<tween_clock> {
 public:
  connection add(tween motion);
  void advance();
  bool is_idle() const;

 private:
  friend singleton;
  tween_clock() = default;

  struct running;
  slot_list<running> running_;
};

}  // namespace qm
