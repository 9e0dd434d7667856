#include "game/tutorial/ui/tutorial.hpp"

#include "game/common_lib/skeleton_loader/skeleton_factory.hpp"
#include "game/loading/loading_manager.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/tutorial/logic/type_intro.hpp"

namespace qm {

/// From the point that the hand taps to the origin of its animation.
constexpr point HAND_OFFSET{-54, -62};

tutorial::tutorial(ptr<gpu_mask> mask) : mask_(std::move(mask)) { touchable = false; }

void tutorial::on_added_to_display() {
  loading_manager::getInstance().show_circle();
  guides_loading_ = GUIDE_COUNT;
  for (const guide_id id : {TAP_GUIDE1, TAP_GUIDE2}) load_guide(guides_[id], "tap");
  for (const guide_id id : {ARROW_HIGHLIGHT1, ARROW_HIGHLIGHT2}) load_guide(guides_[id], "arrow_highlight");
}

void tutorial::load_guide(guide& loaded, const std::string& name) {
  const auto on_ready = [this, &loaded, name] {
    loaded.animation = skeleton_factory::getInstance().build_armature(name);
    if (loaded.animation) add_child(loaded.animation);
    loaded.place(loaded.origin);
    check_complete_load();
  };
  // Nobody could find the holes in the mask without the guides.
  const auto give_up = [](const std::string& url) {
    tutorial_manager::getInstance().end();
    report_load_failure(url);
  };
  loading_.push_back(skeleton_factory::getInstance().load(skeleton_url("tuto", name), on_ready, give_up));
}

void tutorial::check_complete_load() {
  if (--guides_loading_ > 0) return;
  loading_manager::getInstance().hide_circle();
  logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_TOTURIAL_START);
}

void tutorial::init_type(tutorial_enum::type type) {
  tuto_type_ = type == tutorial_enum::TYPE_INTRO ? std::make_unique<type_intro>(*this) : nullptr;
}

void tutorial::show(int step, const tutorial_target_rect& target) {
  if (!tuto_type_) return;
  mask_->reset();
  mask_touch_.cancel();
  for (guide& each : guides_) each.place({});
  tuto_type_->set_step(step, target);
}

void tutorial::clear() {
  // The script stays: its last step is what ends the tutorial.
  if (std::exchange(guides_loading_, 0) > 0) loading_manager::getInstance().hide_circle();
  loading_.clear();
  mask_touch_.cancel();
}

void tutorial::add_mask_touch_event() {
  mask_touch_ = mask_->on(gpu_mask::EVENT_TOUCH, [this] {
    mask_touch_.cancel();
    tutorial_manager::getInstance().next_step(1);
  });
}

std::vector<point> tutorial::tapped_points() const {
  std::vector<point> points;
  for (const guide_id id : {TAP_GUIDE1, TAP_GUIDE2}) {
    if (const auto& origin = guides_[id].origin)
      points.push_back({origin->x - HAND_OFFSET.x, origin->y - HAND_OFFSET.y});
  }
  return points;
}

void tutorial::show_hand(guide_id id, point tapped) {
  guides_[id].place(point{tapped.x + HAND_OFFSET.x, tapped.y + HAND_OFFSET.y});
}

void tutorial::guide::place(std::optional<point> new_origin) {
  origin = new_origin;
  if (!animation) return;
  animation->visible = origin.has_value();
  if (!origin) return animation->stop();
  animation->set_position(origin->x, origin->y);
  const auto& animations = animation->skeleton().animations;
  if (!animations.empty()) animation->play_animation(animations.front().name);
}

}  // namespace qm
