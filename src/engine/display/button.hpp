#pragma once

#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"

namespace qm {

/// A picture that is clicked by a finger that begins on it and lifts over it. It is as large as its up face.
class button : public sprite {
 public:
  explicit button(texture up, texture down = {});

  texture up_state;
  /// Where these are empty the up face stands in.
  texture down_state;
  texture disabled_state;

  /// The pressed look of a button without a down face.
  double scale_when_down = 0.9;
  std::optional<color_matrix> filter_when_down;
  double alpha_when_disabled = 0.5;
  /// A disabled button still keeps touches from what lies below it.
  bool enabled = true;

  connection on_click(std::function<void()> listener) { return clicked_.connect(std::move(listener)); }
  /// For the one listener that lives as long as the button.
  void set_callback(std::function<void()> listener) { callback_ = on_click(std::move(listener)); }

  bool is_down() const { return is_down_ && enabled; }

  rect local_bounds() const override { return {0, 0, up_state.width(), up_state.height()}; }
  display_object* hit_test(point local) override { return display_object::hit_test(local); }

 protected:
  void draw(draw_list& list, const draw_state& state) override;

 private:
  void follow(const touch& finger);

  std::optional<int> finger_;
  bool is_down_ = false;
  signal<> clicked_;
  connection touches_;
  connection callback_;
};

}  // namespace qm
