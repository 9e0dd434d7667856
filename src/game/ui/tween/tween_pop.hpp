#pragma once

#include "game/ui/tween/tween_abstract.hpp"

namespace qm::ui {

/// Springs up from half size about its centre, and shrinks away again.
class tween_pop : public tween_abstract {
 public:
  tween_pop(display_object& target, double show_seconds, double hide_seconds);

  void start_show(std::function<void()> on_end = {}) override;
  void start_hide(std::function<void()> on_end = {}) override;

 private:
  struct look {
    double scale;
    double alpha;
  };
  static constexpr look HIDDEN{0.5, 0}, SHOWN{1, 1};

  tween between(look from, look to, tween timing);

  double show_seconds_;
  double hide_seconds_;
};

}  // namespace qm::ui
