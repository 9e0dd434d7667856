/*
 * Keeps an ordered list of children, and carries bounds, touches and drawing through it. Drawing
 * goes forwards and hit testing backwards, so the topmost child is touched first. A child's
 * `parent_` is a plain pointer, set and cleared together with its place in the list.
 */
#include "engine/display/sprite.hpp"

#include <stdexcept>

#include "engine/display/display_tree.hpp"
#include "engine/render/draw_list.hpp"

namespace qm {

sprite::~sprite() {
  // Others may still own a child, and its pointer must not outlive this sprite.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void sprite::add_child(ptr<display_object> child, int index) {
  if (!child || is_within(*child)) throw std::invalid_argument("[sprite] the child is null or holds its new parent");
  // Leaving comes before the range test, so `index` counts without the child: moving A to 2 in A,
  // B, C leaves two others, and A goes on top.
  child->remove_from_parent();
  child->parent_ = this;
  const bool in_range = index >= 0 && index < static_cast<int>(children_.size());
  children_.insert(in_range ? children_.begin() + index : children_.end(), child);
  if (is_on_display()) child->announce_added();
}

bool sprite::remove_child(display_object& child) {
  const int index = child_index(child);
  if (index < 0) return false;
  ptr<display_object> leaving = std::move(children_[index]);
  children_.erase(children_.begin() + index);
  leaving->parent_ = nullptr;
  // The tree keeps the object for callbacks still running in it; with no tree it is let go here.
  if (display_tree* tree = display_tree::existing()) tree->retire(std::move(leaving));
  return true;
}

void sprite::remove_children() {
  while (!children_.empty()) remove_child(*children_.back());
}

int sprite::child_index(const display_object& child) const {
  const auto found = std::find_if(children_.begin(), children_.end(), [&](auto& each) { return each.get() == &child; });
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

rect sprite::local_bounds() const {
  rect covered;
  for (const auto& child : children_) covered = covered.united(child->transform().apply(child->local_bounds()));
  return clip ? covered.intersected(*clip) : covered;
}

display_object* sprite::hit_test(point local) {
  if (!visible || !touchable || (clip && !clip->contains(local))) return nullptr;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (display_object* hit = (*child)->hit_test((*child)->transform().inverse().apply(local))) return hit;
  }
  // A sprite is never hit itself, only through a child.
  return nullptr;
}

void sprite::draw(draw_list& list, const draw_state& state) {
  draw_state inside = state;
  if (clip) inside.clip = state.clip.intersected(state.transform.apply(*clip));
  if (inside.clip.empty()) return;
  for (const auto& child : children_) child->render(list, inside);
}

void sprite::announce_added() {
  display_object::announce_added();
  // A copy, since the hooks may add and remove children.
  for (const auto& child : std::vector(children_)) {
    // An earlier hook may have taken this child off the display.
    if (child->is_on_display()) child->announce_added();
  }
}

}  // namespace qm
