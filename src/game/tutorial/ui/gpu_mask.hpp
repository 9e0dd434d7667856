#pragma once

#include <array>

#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"

namespace qm {

struct mask_shade {
  double to_alpha = 0.01;
  /// Where given, the panels fade from it.
  std::optional<double> from_alpha;
  double duration = 1;
};

/// Four panels that swallow every touch but those in the hole between them.
class gpu_mask : public sprite {
 public:
  /// A touch began on a panel.
  static constexpr event<> EVENT_TOUCH{"event_touch"};

  gpu_mask();

  /// The hole is cut to whole units. Without one the whole screen is covered.
  void set_info(const rect& wanted = {}, const mask_shade& shade = {});
  /// Lets every touch through.
  void reset();
  void show() { visible = true; }
  void hide() { visible = false; }

  /// Stands aside just where a popup below it takes touches: that could not be closed otherwise.
  display_object* hit_test(point local) override;

 private:
  std::array<ptr<image>, 4> panels_;
  connection touches_;
};

}  // namespace qm
