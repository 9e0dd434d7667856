/*
 * Shows one centred content and locks the touches of the other display list meanwhile. A subclass
 * must hand over the content through `set_mc_rect` before `show` can succeed. `show` takes the
 * lock; `hide` and `clear` both end in `finish_hide`, which can release it.
 */
#include "game/ui/popup/popup.hpp"

#include "game/common_lib/layer/layer_manager.hpp"
#include "game/logic/util/util.hpp"
#include "game/ui/popup/backdrop.hpp"

namespace qm::ui::popup {

popup::popup(bool need_bg, bool use_tween, bool is_add_showing_count)
    : use_tween_(use_tween), is_add_showing_count_(is_add_showing_count) {
  visible = false;
  if (need_bg) init_backdrop(*this, 0, 0.3);
}

bool popup::show(const popup_arg&) {
  if (!mc_) return false;
  visible = true;
  layer_manager::getInstance().set_touchable(false);
  if (use_tween_) fade_.start_show();
  clicks_ = on_touch([this](touch_event touches) {
    const point position = global_to_local(touches.front().position);
    if (is_touch_ended(touches) && !logic::util::is_inside(position, mc_rect_, false)) hide();
  });
  return true;
}

bool popup::hide(bool use_tween, bool need_change_touch_state) {
  if (!visible || fade_.state() == tween_enum::STATE_PLAYING_HIDE) return false;
  clicks_.cancel();
  if (use_tween && use_tween_) {
    fade_.start_hide([this] { finish_hide(true); });
  } else {
    finish_hide(need_change_touch_state);
  }
  return true;
}

void popup::clear() {
  clicks_.cancel();
  // Releases the touches only if this popup was showing, so clearing a hidden one does not lift a
  // lock that another popup holds.
  finish_hide(visible);
  mc_ = nullptr;
  remove_children();
}

bool popup::set_mc_rect(ptr<display_object> content, bool use_btn, point offset) {
  if (!content) return false;
  // With the button, a content of 438 by 329 is measured as 400 by 300, and that smaller area is
  // what gets centred and tested for clicks.
  const point jut = use_btn ? point{38, 29} : point{};
  const double width = content->width() + offset.x - jut.x, height = content->height() + offset.y - jut.y;
  const point middle = center_on_screen(*this, width, height);
  mc_rect_ = {middle.x, middle.y, width, height};
  mc_ = std::move(content);
  mc_->set_position(middle.x, middle.y);
  add_child(mc_);
  return true;
}

void popup::finish_hide(bool need_change_touch_state) {
  // `clear` can come in the middle of a fade, which must not go on afterwards.
  fade_.stop();
  visible = false;
  if (need_change_touch_state) layer_manager::getInstance().set_touchable(true);
}

}  // namespace qm::ui::popup
