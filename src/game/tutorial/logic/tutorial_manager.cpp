/*
 * Starts a tutorial, moves it from step to step and ends it. The mask and the tutorial exist only
 * while one runs, and tutorial_ being set is what counts as running. Drawing is left to the
 * tutorial and its script, which call back into next_step() and end().
 */
#include "game/tutorial/logic/tutorial_manager.hpp"

#include "engine/runtime/timers.hpp"
#include "game/common_lib/layer/layer_manager.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/tutorial/ui/tutorial.hpp"

namespace qm {

bool tutorial_manager::start(tutorial_enum::type type, std::any info) {
  if (type != tutorial_enum::TYPE_INTRO || is_playing()) return false;

  gpu_mask_ = std::make_shared<gpu_mask>();
  tutorial_ = std::make_shared<tutorial>(gpu_mask_);
  current_type_ = type;
  // The script is set before the tutorial joins its layer, because joining starts the guides'
  // load, and a failed load calls end().
  tutorial_->init_type(type, std::move(info));
  layer_manager::getInstance().add_obj(layer_enum::LAYER_TUTORIAL_MASK, gpu_mask_);
  layer_manager::getInstance().add_obj(layer_enum::LAYER_TUTORIAL, tutorial_);
  return show(0);
}

bool tutorial_manager::show(int step, const tutorial_target_rect& target) {
  if (!is_playing()) return false;
  // A step still waiting on its timer must not replace the one asked for now.
  delayed_step_.cancel();
  current_step_ = step;
  gpu_mask_->show();
  tutorial_->show(step, target);
  return true;
}

bool tutorial_manager::next_step(double delay_ms, const tutorial_target_rect& target) {
  if (!is_playing()) return false;
  // The step is advanced before the check. From STEP_COMPLETE, 13, it becomes STEP_END, 14, which
  // is no longer below the intro's limit, so the tutorial ends.
  if (!tutorial_->is_playing(++current_step_)) return end();
  if (delay_ms == 0) return show(current_step_, target);
  delayed_step_ = delay(delay_ms, [this, target] { show(current_step_, target); });
  return true;
}

bool tutorial_manager::end() {
  if (!is_playing()) return false;
  current_type_ = tutorial_enum::TYPE_NONE;
  current_step_ = 0;
  delayed_step_.cancel();
  tutorial_->clear();
  discard(tutorial_);
  discard(gpu_mask_);
  // Sent last, so that a listener finds no tutorial running and may start another.
  logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_TOTURIAL_END);
  return true;
}

bool tutorial_manager::is_playing(tutorial_enum::type type) const {
  return tutorial_ && (type == tutorial_enum::TYPE_NONE || type == current_type_);
}

}  // namespace qm
