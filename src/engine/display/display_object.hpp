#pragma once

#include <memory>
#include <optional>

#include "engine/display/touch.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/runtime/event.hpp"

namespace qm {

class sprite;
class tween;

template <class T>
using ptr = std::shared_ptr<T>;

/// A node of the display tree, always held by a `ptr`. One that leaves the tree lives until the end of the frame, so it
/// may remove itself or its parent from inside any callback.
class display_object : public event_dispatcher,
                       public std::enable_shared_from_this<display_object>,
                       public counted<display_object_kind> {
 public:
  display_object() = default;
  display_object(const display_object&) = delete;
  virtual ~display_object() = default;

  double x = 0, y = 0;
  double scale_x = 1, scale_y = 1;
  /// The object's own point that stands at (x, y), and about which it scales and turns.
  double pivot_x = 0, pivot_y = 0;
  /// Radians, clockwise.
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  /// When false, touches pass through the object and all that it holds.
  bool touchable = true;
  blend_mode blend = blend_mode::inherit;
  /// Applies to the object and all that it holds, in place of any filter further up.
  std::optional<color_matrix> filter;

  void set_position(double new_x, double new_y) { x = new_x, y = new_y; }
  void set_scale(double scale) { scale_x = scale_y = scale; }

  /// What the object covers, in its own coordinates.
  virtual rect local_bounds() const = 0;
  /// The size in the parent's coordinates. Setting it changes the scale.
  virtual double width() const;
  virtual double height() const;
  virtual void set_width(double value);
  virtual void set_height(double value);
  void set_size(double new_width, double new_height) { set_width(new_width), set_height(new_height); }

  /// Global coordinates are screen pixels.
  matrix transform() const;
  matrix global_transform() const;
  point local_to_global(point local) const { return global_transform().apply(local); }
  point global_to_local(point global) const { return global_transform().inverse().apply(global); }
  rect global_bounds() const { return global_transform().apply(local_bounds()); }

  sprite* parent() const { return parent_; }
  void remove_from_parent();
  /// Whether it hangs from one of the roots.
  bool is_on_display() const;
  /// On display, with neither itself nor an ancestor invisible.
  bool is_showing() const;
  /// Whether it is `ancestor` or lies somewhere below it.
  bool is_within(const display_object& ancestor) const;

  /// The topmost touchable object at a point of its own coordinates. Alpha plays no part.
  virtual display_object* hit_test(point local);
  /// A touch stays with the object it began on and with the ancestors it had then, which hear of it innermost first.
  connection on_touch(std::function<void(touch_event)> listener) { return touched_.connect(std::move(listener)); }

  /// Runs a tween that ends with this object.
  void play(tween motion);
  void kill_tweens() { tweens_.clear(); }

  void render(draw_list& list, const draw_state& parent_state);

 protected:
  /// Called once, inside the call that first puts the object on display; parents before their children.
  virtual void on_added_to_display() {}
  virtual void draw(draw_list& list, const draw_state& state) = 0;

 private:
  friend sprite;
  friend class display_tree;

  virtual void announce_added();
  /// `outer * transform()`.
  matrix placed_in(const matrix& outer) const;

  sprite* parent_ = nullptr;
  bool is_root_ = false;
  bool was_added_ = false;
  signal<touch_event> touched_;
  connections tweens_;
};

/// Takes an object off its parent, stops its tweens and lets go of it. Does nothing for null.
template <class T>
void discard(ptr<T>& object) {
  if (const auto leaving = std::exchange(object, nullptr)) {
    leaving->kill_tweens();
    leaving->remove_from_parent();
  }
}

}  // namespace qm
