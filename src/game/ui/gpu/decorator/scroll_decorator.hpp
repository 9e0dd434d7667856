#pragma once

#include "game/ui/gpu/visual_component.hpp"

namespace qm::ui {

/// Adds behaviour to a component, which must outlive it.
class decorator : public event_dispatcher {
 public:
  explicit decorator(visual_component& component) : component_(component) {}
  decorator(const decorator&) = delete;
  virtual ~decorator() = default;

 protected:
  visual_component& component_;
};

struct strong_auto_move {
  bool is_start = false;
  /// Rows may have come into view without being drawn.
  bool need_refresh = false;
};

/// Scrolling by touch along one axis: the component follows the finger that began on it, and glides on for up to a
/// second after a flick. A glide too fast to read is announced, so that rows can put off their drawing until it ends.
class scroll_decorator : public decorator {
 public:
  static constexpr event<strong_auto_move> EVENT_STRONG_AUTO_MOVE{"event_strong_auto_move"};
  /// In one direction, before a touch counts as a drag.
  static constexpr double MIN_DRAG_DISTANCE = 30;
  /// Seconds; a slower stroke is no flick.
  static constexpr double MAX_DRAG_TIME = 0.25;
  /// Units a second.
  static constexpr double STRONG_AUTO_MOVE_VEC = 2000;

  /// Listens for touches from the start.
  explicit scroll_decorator(visual_component& component);

  void add_event();
  /// Lets go of the finger, and stops.
  void remove_event();
  /// Ends a glide without a word.
  void stop();

  /// False during a drag or a glide, and for the touch that stopped a glide. Buttons hear of a release before the
  /// decorator does, so they can ask.
  bool enable_click_list() const { return !is_moving_; }

 protected:
  /// The coordinate that scrolls.
  virtual double along_axis(point position) const = 0;
  virtual move_result move_internal(int distance) = 0;

 private:
  /// The last stretch of a drag in one direction.
  struct stroke {
    double start_ms = 0;
    double start = 0;
    double length = 0;
  };

  void follow(const touch& finger);
  void begin_stroke(double position);
  void drag(double position);
  void release(std::optional<double> position);

  bool try_glide(double position);
  void glide();
  void end_glide();
  move_result advance_by(double velocity);
  void end_strong_auto_move(bool force_refresh);

  connection touches_;
  std::optional<int> finger_;
  stroke stroke_;
  double prev_pos_ = 0;
  double prev_step_ = 0;
  bool is_moving_ = false;

  connection gliding_;
  double velocity_ = 0;
  double accel_ = 0;
  bool is_strong_auto_move_ = false;
  /// A gentle flick has taken over from a strong one, whose end is still to be announced.
  bool owes_refresh_ = false;
  bool did_glide_ = false;
};

class scrollv_decorator : public scroll_decorator {
 public:
  using scroll_decorator::scroll_decorator;

 private:
  double along_axis(point position) const override { return position.y; }
  move_result move_internal(int distance) override { return component_.move(0, distance); }
};

}  // namespace qm::ui
