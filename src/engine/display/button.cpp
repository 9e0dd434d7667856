/*
 * Follows one finger from press to lift and draws the matching face. The touch listener updates
 * the pressed state, which draw reads on the next frame, and a click goes out on the lift.
 */
#include "engine/display/button.hpp"

#include "engine/display/display_tree.hpp"
#include "engine/render/draw_list.hpp"

namespace qm {

button::button(texture up, texture down) : up_state(std::move(up)), down_state(std::move(down)) {
  touches_ = on_touch([this](touch_event touches) {
    for (const touch& each : touches) follow(each);
  });
}

void button::follow(const touch& finger) {
  // While one finger is held, a second is ignored.
  if (finger.phase == touch_phase::began && !finger_ && enabled) finger_ = finger.id;
  if (finger_ != finger.id) return;

  // Sliding off shows the button released, and sliding back presses it again.
  is_down_ = finger.phase != touch_phase::ended && local_bounds().contains(global_to_local(finger.position));
  if (finger.phase != touch_phase::ended) return;

  // Let go before the listeners run, so the button is already free for another finger.
  finger_.reset();
  // Asking the tree also rules out a button that was hidden, covered or blocked while the finger was down.
  if (enabled && !finger.cancelled && display_tree::getInstance().hit_test(finger.position) == this) clicked_.emit();
}

void button::draw(draw_list& list, const draw_state& state) {
  draw_state look = state;
  const texture* face = &up_state;
  if (!enabled) {
    look.alpha *= alpha_when_disabled;
    if (disabled_state) face = &disabled_state;
  } else if (is_down_) {
    if (filter_when_down) look.filter = &*filter_when_down;
    if (down_state) {
      face = &down_state;
    } else {
      // The centre is both place and pivot, so it stays put: at 0.9, a width of 100 loses 5 on
      // each side.
      const point center = local_bounds().center();
      look.transform = look.transform * matrix::placing(center, {scale_when_down, scale_when_down}, 0, center);
    }
  }
  list.add(look, *face);
  sprite::draw(list, look);
}

}  // namespace qm
