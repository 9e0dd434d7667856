/*
 * Places an object in its parent, answers questions about its place in the tree, and passes
 * inherited drawing state down to it. Most of the answers climb the parent pointers to the top,
 * where the root flag decides. Rendering goes the other way: each object combines its parent's
 * state with its own and hands the result to draw.
 */
#include "engine/display/display_object.hpp"

#include <cmath>

#include "engine/display/sprite.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/runtime/tween.hpp"

namespace qm {

double display_object::width() const { return transform().apply(local_bounds()).width; }
double display_object::height() const { return transform().apply(local_bounds()).height; }

void display_object::set_width(double value) {
  // Keeps a mirrored object mirrored: 50 wide at scale -1, set to 100, becomes -2. An object
  // without width is left as it is, which avoids dividing by zero.
  if (const double own = local_bounds().width; own > 0) scale_x = std::copysign(value / own, scale_x);
}

void display_object::set_height(double value) {
  if (const double own = local_bounds().height; own > 0) scale_y = std::copysign(value / own, scale_y);
}

matrix display_object::transform() const {
  return matrix::placing({x, y}, {scale_x, scale_y}, rotation, {pivot_x, pivot_y});
}

matrix display_object::global_transform() const {
  return parent_ ? parent_->global_transform() * transform() : transform();
}

void display_object::remove_from_parent() {
  if (parent_) parent_->remove_child(*this);
}

bool display_object::is_on_display() const { return parent_ ? parent_->is_on_display() : is_root_; }

bool display_object::is_showing() const { return visible && (parent_ ? parent_->is_showing() : is_root_); }

bool display_object::is_within(const display_object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

display_object* display_object::hit_test(point local) {
  return visible && touchable && local_bounds().contains(local) ? this : nullptr;
}

// The object holds the tween's connection, so the tween stops when the object goes or its tweens
// are cleared.
void display_object::play(tween motion) { keep(tweens_, std::move(motion).start()); }

void display_object::render(draw_list& list, const draw_state& parent_state) {
  // Nobody can see this little, and the screen-sized touch catchers that have it would cost a fill each.
  constexpr double FAINTEST_ALPHA = 0.0101;
  // Alphas multiply down the tree: 0.1 inside 0.1 gives 0.01, which is skipped together with
  // whatever draw would have shown. An alpha above one counts as one.
  const double shown_alpha = parent_state.alpha * std::min(alpha, 1.0);
  if (!visible || shown_alpha < FAINTEST_ALPHA) return;
  draw(list, {placed_in(parent_state.transform), parent_state.clip, shown_alpha,
              blend == blend_mode::inherit ? parent_state.blend : blend, filter ? &*filter : parent_state.filter});
}

matrix display_object::placed_in(const matrix& outer) const {
  // Most objects are only moved, and the whole product then comes to the same numbers as this.
  if (rotation != 0 || scale_x != 1 || scale_y != 1 || pivot_x != 0 || pivot_y != 0) return outer * transform();
  // Only the offset changes, by (x, y) taken through the outer matrix.
  return {
      outer.a, outer.b, outer.c, outer.d, outer.a * x + outer.c * y + outer.tx, outer.b * x + outer.d * y + outer.ty};
}

void display_object::announce_added() {
  // The flag is set before the call, so neither a nested call nor a later return to the display
  // repeats it.
  if (!std::exchange(was_added_, true)) on_added_to_display();
}

}  // namespace qm
