/*
 * Puts a tutorial's guides on the display and has the script draw each step with them and the
 * mask. Joining the display starts the guides' load under a loading circle; when all are loaded
 * the game is told that the tutorial has started, and a failed load ends it. Steps may be drawn
 * before the load is over. Progress itself is kept by the tutorial manager, which the mask's tap
 * handler calls.
 */
#include "game/tutorial/ui/tutorial.hpp"

#include "game/common_lib/file_loader/request.hpp"
#include "game/loading/loading_manager.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/tutorial/logic/type_intro.hpp"

namespace qm {

// The hands and arrows lie over the controls they point at, so they must not take the touches
// themselves.
tutorial::tutorial(ptr<gpu_mask> mask) : mask_(std::move(mask)) { touchable = visible = false; }

std::array<guide*, 4> tutorial::guides() const {
  return {tap_guide1_.get(), tap_guide2_.get(), arrow_highlight1_.get(), arrow_highlight2_.get()};
}

void tutorial::on_added_to_display() {
  // Nobody could find the holes in the mask without the guides.
  const auto give_up = [](const std::string& url) {
    tutorial_manager::getInstance().end();
    report_load_failure(url);
  };
  loading_manager::getInstance().show_circle();
  for (guide* each : guides()) {
    // Both listeners are in place before init(), as a load may complete inside that call.
    loading_.push_back(each->on(guide::EVENT_LOADED, [this] { check_complete_load(); }));
    loading_.push_back(each->on(guide::EVENT_LOAD_FAILED, give_up));
    each->init();
  }
}

// Runs after each guide's load, but gets past the loop only when the last of the four is in.
void tutorial::check_complete_load() {
  for (const guide* each : guides()) {
    if (!each->is_loaded()) return;
  }
  end_loading();
  logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_TOTURIAL_START);
}

void tutorial::end_loading() {
  // Emptying loading_ in the same step pairs each show_circle() with one hide_circle(), whether
  // the load finished or clear() came first.
  if (!std::exchange(loading_, {}).empty()) loading_manager::getInstance().hide_circle();
}

bool tutorial::init_type(tutorial_enum::type type, std::any info) {
  if (type == tutorial_enum::TYPE_NONE) return false;
  if (!tuto_type_ || tuto_type_->type() != type) {
    tuto_type_ = type == tutorial_enum::TYPE_INTRO ? std::make_unique<type_intro>(*this) : nullptr;
  }
  if (tuto_type_) tuto_type_->set_info(std::move(info));
  return tuto_type_ != nullptr;
}

void tutorial::show(int step, const tutorial_target_rect& target) {
  if (!tuto_type_) return;
  // The old step is wiped before the script runs, because set_step() may itself move on and draw a
  // later step before it returns. Wiping afterwards would erase that one.
  mask_->reset();
  mask_touch_.cancel();
  for (guide* each : guides()) each->hide();
  if (tuto_type_->set_step(step, target)) visible = true;
}

void tutorial::clear() {
  // The script stays: its last step is what ends the tutorial.
  end_loading();
  mask_touch_.cancel();
  for (guide* each : guides()) each->clear();
}

void tutorial::add_mask_touch_event() {
  mask_touch_ = mask_->on(gpu_mask::EVENT_TOUCH, [this] {
    // One tap moves on by one step. The subscription is dropped first, so further touches do
    // nothing until a step arms the mask again.
    mask_touch_.cancel();
    // With 1 ms rather than 0 the next step is drawn from a timer, not inside the touch being
    // handled.
    tutorial_manager::getInstance().next_step(1);
  });
}

std::vector<point> tutorial::tapped_points() const {
  std::vector<point> points;
  for (const auto& hand : {tap_guide1_, tap_guide2_}) {
    if (hand->visible) points.push_back(hand->tapped());
  }
  return points;
}

}  // namespace qm
