/*
 * Loads an armature by name and plays its first animation while the guide is visible. Showing,
 * hiding and the end of the load may come in any order, as each of them runs refresh_animation(),
 * which matches the playback to the current visibility.
 */
#include "game/tutorial/ui/guides.hpp"

#include "game/common_lib/skeleton_loader/skeleton_factory.hpp"

namespace qm {

guide::guide(const char* armature_name) : armature_name_(armature_name) { visible = false; }

void guide::init() {
  loading_ = skeleton_factory::getInstance().load(
      skeleton_url("tuto", armature_name_), [this] { on_loaded(); },
      [this](const std::string& url) { dispatch(EVENT_LOAD_FAILED, url); });
}

void guide::show(point origin) {
  set_position(origin.x, origin.y);
  visible = true;
  refresh_animation();
}

void guide::hide() {
  visible = false;
  refresh_animation();
}

void guide::on_loaded() {
  animation_ = skeleton_factory::getInstance().build_armature(armature_name_);
  if (animation_) add_child(animation_);
  refresh_animation();
  // Set before the dispatch, because the tutorial's listener asks every guide for is_loaded().
  is_loaded_ = true;
  dispatch(EVENT_LOADED);
}

void guide::refresh_animation() {
  // Nothing can play before the load ends. on_loaded() calls this again and so catches up with an
  // earlier show().
  if (!animation_) return;
  const auto& animations = animation_->skeleton().animations;
  if (visible && !animations.empty()) {
    animation_->play_animation(animations.front().name);
  } else {
    animation_->stop();
  }
}

}  // namespace qm
