#pragma once

#include "engine/display/display_object.hpp"
#include "engine/runtime/tween.hpp"

namespace qm::ui {

enum class tween_enum { STATE_STOP, STATE_PLAYING, STATE_PLAYING_SHOW, STATE_PLAYING_HIDE };

/// Places a scaled object so that its centre stays that of `origin`, which it covers at the scale `rest`.
void keep_center(display_object& target, const rect& origin, point rest = {1, 1});

/// The way in which an object comes and goes. The target must outlive it. A new start replaces the one that runs,
/// whose callback is dropped; a callback runs once, after the state has returned to stop.
class tween_abstract {
 public:
  explicit tween_abstract(display_object& target) : target_(target) {}
  tween_abstract(const tween_abstract&) = delete;
  virtual ~tween_abstract() = default;

  virtual void start_show(std::function<void()> on_end = {}) = 0;
  virtual void start_hide(std::function<void()> on_end = {}) = 0;
  /// Leaves the target as the last step left it.
  void stop();

  /// The rectangle whose centre a scaling target keeps.
  void set_origin_info(const rect& origin) { origin_ = origin; }
  tween_enum state() const { return state_; }
  bool is_playing() const { return state_ != tween_enum::STATE_STOP; }

 protected:
  void run(tween_enum state, tween motion, std::function<void()> on_end);

  display_object& target_;
  rect origin_;

 private:
  tween_enum state_ = tween_enum::STATE_STOP;
  connection running_;
};

}  // namespace qm::ui
