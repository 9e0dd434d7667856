/*
 * Turns the touches of one finger into moves of the component, and a quick release into a glide
 * that slows down frame by frame. A touch runs through `follow`, `drag` and `release`; `try_glide`
 * then either starts the frame callback or leaves the release to end everything. Fast glides are
 * announced at their start and end, and the flags for that outlive a single glide, because a new
 * flick can take over from an old one.
 */
#include "game/ui/gpu/decorator/scroll_decorator.hpp"

#include <cmath>

#include "engine/display/display_tree.hpp"
#include "engine/runtime/numbers.hpp"
#include "engine/runtime/timers.hpp"
#include "game/conf.hpp"
#include "game/logic/game/game_manager.hpp"

namespace qm::ui {
namespace {

constexpr double MAX_SPEED = 5000;
constexpr double MOBILE_FLICK_FACTOR = 1.7;
constexpr double SHORTEST_FLICK_SECONDS = 0.001;

double frame_seconds() { return logic::game::game_manager::getInstance().elapsed_time(); }

}  // namespace

scroll_decorator::scroll_decorator(visual_component& component) : decorator(component) { add_event(); }

void scroll_decorator::add_event() {
  // A second call must not replace the listener while a finger is down.
  if (touches_.active()) return;
  touches_ = component_.viewport().on_touch([this](touch_event touches) {
    for (const touch& finger : touches) follow(finger);
  });
}

void scroll_decorator::remove_event() {
  touches_.cancel();
  finger_.reset();
  stop();
}

void scroll_decorator::stop() {
  end_glide();
  is_strong_auto_move_ = owes_refresh_ = did_glide_ = false;
}

void scroll_decorator::follow(const touch& finger) {
  const double position = along_axis(component_.viewport().global_to_local(finger.position));
  if (finger.phase == touch_phase::began && !finger_) {
    finger_ = finger.id;
    // The finger is already set here, so `end_glide` leaves `is_moving_` alone: the touch that
    // stops a glide does not count as a click.
    end_glide();
    begin_stroke(position);
    prev_pos_ = position;
    prev_step_ = 0;
  } else if (finger.id == finger_ && finger.phase == touch_phase::moved) {
    drag(std::trunc(position));
  } else if (finger.id == finger_ && finger.phase == touch_phase::ended) {
    release(finger.cancelled ? std::nullopt : std::optional(position));
  }
}

void scroll_decorator::begin_stroke(double position) { stroke_ = {.start_ms = now_ms(), .start = position}; }

void scroll_decorator::drag(double position) {
  const double step = position - std::exchange(prev_pos_, position);
  // A negative product means that the direction has turned. After steps of 10 and 15, a step of -4
  // gives -60, and a new stroke begins with a length of 4, so only the last stretch decides about
  // a flick.
  if (step * std::exchange(prev_step_, step) < 0) begin_stroke(position);
  stroke_.length += std::abs(step);
  if (stroke_.length >= MIN_DRAG_DISTANCE) is_moving_ = true;
  move_internal(to_int32(step));
}

void scroll_decorator::release(std::optional<double> position) {
  finger_.reset();
  // A cancelled touch has no position and cannot start a glide.
  if (position && try_glide(*position)) return;
  end_glide();
  end_strong_auto_move(owes_refresh_);
}

bool scroll_decorator::try_glide(double position) {
  // The lower limit keeps a press and release within the same millisecond from dividing by zero.
  const double seconds = std::max((now_ms() - stroke_.start_ms) / 1000, SHORTEST_FLICK_SECONDS);
  const double distance = (position - stroke_.start) * (conf::is_mobile() ? MOBILE_FLICK_FACTOR : 1);
  if (!is_moving_ || seconds > MAX_DRAG_TIME || distance == 0) return false;

  // 150 units in 0.05 seconds make 3000 a second; on mobile the factor raises that to 5100, which
  // is cut to 5000.
  const double velocity = std::clamp(distance / seconds, -MAX_SPEED, MAX_SPEED);
  const move_result first_step = advance_by(velocity);
  if (first_step == move_result::MOVE_RESULT_FAIL) dispatch(EVENT_STRONG_AUTO_MOVE, {.need_refresh = true});
  if (first_step != move_result::MOVE_RESULT_OK) return false;

  velocity_ = velocity;
  // Slowing by the starting speed each second brings any glide to rest after about one second,
  // fast or gentle.
  accel_ = -velocity;
  gliding_ = display_tree::getInstance().on_frame([this] { glide(); });
  if (std::abs(velocity) > STRONG_AUTO_MOVE_VEC) {
    is_strong_auto_move_ = true;
    dispatch(EVENT_STRONG_AUTO_MOVE, {.is_start = true});
  } else if (std::exchange(is_strong_auto_move_, false)) {
    // The strong glide was cut short by this gentler one, so its closing event is still due when
    // this one ends.
    owes_refresh_ = true;
  }
  return true;
}

void scroll_decorator::glide() {
  velocity_ += accel_ * frame_seconds();
  const move_result result = advance_by(velocity_);
  if (result == move_result::MOVE_RESULT_OK) {
    did_glide_ = true;
    // Speed and deceleration have opposite signs until the speed reaches zero or passes it; then
    // the glide is over.
    if (velocity_ * accel_ < 0) return;
  }
  end_glide();
  end_strong_auto_move(owes_refresh_ || result == move_result::MOVE_RESULT_FAIL);
}

void scroll_decorator::end_glide() {
  gliding_.cancel();
  if (!finger_) is_moving_ = false;
}

move_result scroll_decorator::advance_by(double velocity) {
  return move_internal(to_int32(velocity * frame_seconds()));
}

void scroll_decorator::end_strong_auto_move(bool force_refresh) {
  if (!force_refresh && !is_strong_auto_move_) return;
  // Worked out before `stop` clears the flags it depends on. The event goes out last, when the
  // decorator is already at rest.
  const bool need_refresh = force_refresh || did_glide_;
  stop();
  dispatch(EVENT_STRONG_AUTO_MOVE, {.need_refresh = need_refresh});
}

}  // namespace qm::ui
