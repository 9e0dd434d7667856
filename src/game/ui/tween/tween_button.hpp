#pragma once

#include "engine/display/display_object.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm::ui {

/// The press bounce of one object: squeezed, it springs back about its centre. The axes swing out of step, which makes
/// it wobble like jelly. It counts frames, not time.
class tween_button {
 public:
  static constexpr double SPRING_VX = 0.2;
  static constexpr double SPRING_VY = 0.1;
  static constexpr double FRICTION = 0.91;
  static constexpr double STOP_VALUE = 0.001;
  static constexpr double START_SCALE = 0.8;

  /// Takes the target as it stands for its rest, and starts.
  explicit tween_button(display_object& target);

  void start();
  /// One step; false once it has settled or its target is gone.
  bool update();
  bool moves(const display_object& object) const { return target_.lock().get() == &object; }

 private:
  std::weak_ptr<display_object> target_;
  rect origin_;
  point origin_scale_;
  point velocity_;
};

/// The bounces that are under way, one for each object at most. A bounce ends by itself when its object is destroyed.
class tween_button_manager : public singleton<tween_button_manager> {
 public:
  /// A second press restarts the bounce, towards the rest that the first one measured.
  void add(display_object& target);
  /// Leaves the target as it is; false when it was not bouncing.
  bool remove(const display_object& target);
  /// Once a frame.
  void update();

 private:
  friend singleton;
  tween_button_manager() = default;

  std::vector<tween_button> springs_;
};

}  // namespace qm::ui
