#pragma once

#include "game/ui/tween/tween_abstract.hpp"

namespace qm::ui {

struct fade_options {
  double duration = 0.3;
  /// Before each fade down of a blink.
  double delay = 0;
  double alpha_down = 0;
  double alpha_up = 1;
};

/// Fades in, fades out or blinks, at an even pace.
class tween_alpha : public tween_abstract {
 public:
  static constexpr int FOREVER = -1;

  explicit tween_alpha(display_object& target, const fade_options& options = {})
      : tween_abstract(target), options_(options) {}

  void start_show(std::function<void()> on_end = {}) override;
  void start_hide(std::function<void()> on_end = {}) override;
  /// Blinks down and up that many times, and at least once.
  void start(int repeat = FOREVER, std::function<void()> on_end = {});

  /// For the next start.
  void set_duration(double seconds) { options_.duration = seconds; }

 private:
  tween fade_to(double alpha);

  fade_options options_;
};

}  // namespace qm::ui
