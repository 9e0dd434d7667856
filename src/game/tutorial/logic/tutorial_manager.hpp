#pragma once

#include <any>

#include "engine/display/display_object.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/tutorial/logic/tutorial_enum.hpp"

namespace qm {

class gpu_mask;
class tutorial;

/// Runs one scripted tutorial at a time over the field. Drawing a step may move on to the next, or end the tutorial,
/// before the call returns.
class tutorial_manager : public event_dispatcher, public singleton<tutorial_manager> {
 public:
  /// The field answers with `next_step(0, place of that control)`.
  static constexpr event<tutorial_enum::state_change> EVENT_CHANGE_TUTORIAL_STATE{"event_change_tuto_state"};

  /// False while one runs, and for a type without a script.
  bool start(tutorial_enum::type type, std::any info = {});
  /// These three are false while none runs.
  bool show(int step, const tutorial_target_rect& target = {});
  bool next_step(double delay_ms = 0, const tutorial_target_rect& target = {});
  bool end();

  void dispatch_state_change_event(tutorial_enum::state_change kind) { dispatch(EVENT_CHANGE_TUTORIAL_STATE, kind); }

  /// `TYPE_NONE` asks whether any runs.
  bool is_playing(tutorial_enum::type type = tutorial_enum::TYPE_NONE) const;
  tutorial_enum::type current_type() const { return current_type_; }
  /// A delayed step is current from the moment it is asked for.
  int current_step() const { return current_step_; }
  /// Null while none runs.
  const tutorial* display() const { return tutorial_.get(); }

 private:
  friend singleton;
  tutorial_manager() = default;

  ptr<tutorial> tutorial_;
  ptr<gpu_mask> gpu_mask_;
  tutorial_enum::type current_type_ = tutorial_enum::TYPE_NONE;
  int current_step_ = 0;
  connection delayed_step_;
};

}  // namespace qm
