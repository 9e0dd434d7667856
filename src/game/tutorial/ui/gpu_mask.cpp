/*
 * Covers the screen with four panels laid around a rectangular hole. Touches that land on a panel
 * stay with the mask and raise EVENT_TOUCH when they begin, while those in the hole hit nothing
 * here and go on to what lies below. set_info() lays the panels out anew for each step, and
 * reset() takes them all away.
 */
#include "game/tutorial/ui/gpu_mask.hpp"

#include <cmath>

#include "engine/runtime/tween.hpp"
#include "game/logic/enums.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm {

gpu_mask::gpu_mask() {
  const rect screen{0, 0, enums::WIDTH(), enums::HEIGHT()};
  for (auto& panel : panels_) panel = ui::init_rect(*this, screen, 0, mask_shade{}.to_alpha);
  touches_ = on_touch([this](touch_event touches) {
    if (ui::is_touch_began(touches)) dispatch(EVENT_TOUCH);
  });
}

void gpu_mask::set_info(const rect& wanted, const mask_shade& shade) {
  // Each number is cut on its own: x 10.7 with width 5.6 gives a hole from 10 to 15.
  const rect hole{std::trunc(wanted.x), std::trunc(wanted.y), std::trunc(wanted.width), std::trunc(wanted.height)};
  const double width = enums::WIDTH(), height = enums::HEIGHT();
  // Above, left, right and below the hole. With the default empty hole the first three have no
  // height, and the last one covers the whole screen.
  const std::array<rect, 4> areas{{{0, 0, width, hole.y},
                                   {0, hole.y, hole.x, hole.height},
                                   {hole.right(), hole.y, width - hole.right(), hole.height},
                                   {0, hole.bottom(), width, height - hole.bottom()}}};
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    image& panel = *panels_[i];
    panel.visible = !areas[i].empty();
    if (!panel.visible) continue;
    panel.set_position(areas[i].x, areas[i].y);
    panel.set_size(areas[i].width, areas[i].height);
    // A fade left over from an earlier call would go on writing over the alpha set next.
    panel.kill_tweens();
    panel.alpha = shade.from_alpha.value_or(shade.to_alpha);
    if (shade.from_alpha) panel.play(tween(shade.duration).to(panel.alpha, shade.to_alpha));
  }
}

display_object* gpu_mask::hit_test(point local) {
  const bool is_for_popup = ui::popup::gpu::popup_manager::getInstance().takes_touch(local_to_global(local));
  return is_for_popup ? nullptr : sprite::hit_test(local);
}

void gpu_mask::reset() {
  // Just the panels are hidden; the mask's own visibility belongs to show() and hide().
  for (const auto& panel : panels_) panel->visible = false;
}

}  // namespace qm
