#pragma once

#include "engine/display/display_object.hpp"

namespace qm {

/// A display object that owns others and draws them in order, the last on top.
class sprite : public display_object {
 public:
  static constexpr int ON_TOP = -1;

  ~sprite() override;

  /// Drawing, touches and the measured size are kept to this rectangle of the sprite's own coordinates.
  std::optional<rect> clip;

  /// Takes the child from any parent it has. An index out of range means on top.
  void add_child(ptr<display_object> child, int index = ON_TOP);

  /// Makes a child on top.
  template <class T, class... Args>
  ptr<T> add(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    add_child(child);
    return child;
  }

  /// False when it is not a child.
  bool remove_child(display_object& child);
  void remove_children();

  const std::vector<ptr<display_object>>& children() const { return children_; }
  /// -1 when it is not a child.
  int child_index(const display_object& child) const;

  /// Covers every child, the invisible ones too.
  rect local_bounds() const override;
  display_object* hit_test(point local) override;

 protected:
  void draw(draw_list& list, const draw_state& state) override;

 private:
  void announce_added() override;

  std::vector<ptr<display_object>> children_;
};

}  // namespace qm
