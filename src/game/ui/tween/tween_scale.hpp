#pragma once

#include "engine/display/display_object.hpp"
#include "engine/runtime/easing.hpp"

namespace qm::ui {

struct pulse {
  point from;
  point to{1, 1};
  double duration = 1;
  /// The point of the object that stays put, in shares of its width and height.
  point anchor{0.5, 0.5};
  easing curve = easing::linear;
  std::function<void()> on_end;
};

/// One pulse of an object's scale about a point of it, its centre unless the pulse names another. However it ends, it
/// leaves the object at scale 1 where it stood.
class tween_scale {
 public:
  tween_scale() = default;
  tween_scale(const tween_scale&) = delete;

  /// Stops the pulse that runs first, so that the target is measured at rest.
  void start(display_object& target, const pulse& shape);
  /// False when nothing was running.
  bool stop();
  bool is_playing() const { return target_ != nullptr; }

 private:
  ptr<display_object> target_;
  rect origin_;
  connection running_;
};

}  // namespace qm::ui
