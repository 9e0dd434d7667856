/*
 * Loads a skeleton file, builds one armature from it and passes its events on. Both init methods
 * store the name and keep the load's connection; once the file is ready, build() makes the
 * armature and hold() stores and announces it. Until then start(), stop() and set_fps() return
 * false.
 */
#include "game/ui/util/skeleton/armature_set.hpp"

#include "game/common_lib/skeleton_loader/skeleton_factory.hpp"
#include "game/logic/enums.hpp"

namespace qm::ui {

bool armature_base_set::start(std::string_view name, bool is_force) {
  if (!armature_ || armature_->skeleton().animations.empty()) return false;
  if (name.empty()) name = armature_->skeleton().animations.front().name;
  // ani_name() is empty while nothing plays, so a stopped animation can be started again without
  // force.
  return (is_force || name != ani_name()) && armature_->play_animation(name);
}

bool armature_base_set::stop() {
  if (armature_) armature_->stop();
  return armature_ != nullptr;
}

bool armature_base_set::set_fps(double fps) {
  // A rate of 12 plays an animation made for 24 at half speed.
  if (armature_) armature_->time_scale = fps / enums::FPS_NORMAL;
  return armature_ != nullptr;
}

void armature_base_set::clear() {
  stop();
  completions_.cancel();
  discard(armature_);
}

void armature_base_set::hold(ptr<armature> built) {
  // A null armature is not announced, and the one held before stays.
  if (!built) return;
  armature_ = built;
  // Subscribed before the announcement, so a listener that starts an animation at once also hears
  // it complete.
  completions_ = built->on_complete([this](std::string name) { dispatch(EVENT_ANI_COMPLETE, name); });
  dispatch(EVENT_LOADED, built);
}

void armature_set::init_using_loader(const std::string& url, std::string name, fail_callback on_fail) {
  armature_name_ = std::move(name);
  loading_ = skeleton_factory::getInstance().load(
      url, [this] { build(); }, std::move(on_fail));
}

void armature_set::init_using_byte_array(const std::string& url, bytes_view file, std::string name) {
  armature_name_ = std::move(name);
  loading_ = skeleton_factory::getInstance().load_data_using_byte_array(url, file, [this] { build(); });
}

void armature_set::clear() {
  // Cancelled first, so that a late load cannot build a new armature after the clear.
  loading_.cancel();
  armature_base_set::clear();
}

void armature_set::build() { hold(set_armature(armature_name_)); }

void armature_set::set_visible(bool is_visible) {
  if (armatureClip()) armatureClip()->visible = is_visible;
}

ptr<armature> set_armature(const std::string& name) { return skeleton_factory::getInstance().build_armature(name); }

ptr<armature> set_native_armature(const std::string& name) {
  return skeleton_native_factory::getInstance().build_armature(name);
}

}  // namespace qm::ui
