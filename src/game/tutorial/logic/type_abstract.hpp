#pragma once

#include <any>

#include "game/tutorial/logic/tutorial_enum.hpp"

namespace qm {

class tutorial;

/// A script: what each step of one tutorial draws.
class type_abstract {
 public:
  virtual ~type_abstract() = default;

  /// False when there is no such step.
  virtual bool set_step(int step, const tutorial_target_rect& target) = 0;
  bool is_playing(int step) const { return step < step_end_; }
  tutorial_enum::type type() const { return type_; }
  /// Whatever the one who starts the tutorial has to tell its script.
  void set_info(std::any info) { info_ = std::move(info); }

 protected:
  type_abstract(tutorial_enum::type type, tutorial& display, int step_end)
      : display_(display), type_(type), step_end_(step_end) {}

  /// For a step that a tap anywhere moves on from.
  void set_enable_touch_event(double to_alpha = 0.01, std::optional<double> from_alpha = {}, double duration = 1);

  tutorial& display_;
  std::any info_;

 private:
  tutorial_enum::type type_;
  int step_end_;
};

}  // namespace qm
