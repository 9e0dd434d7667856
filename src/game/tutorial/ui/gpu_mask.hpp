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

  /// Stands aside while a popup is open below it, which could not be closed otherwise. Not while it closes, when its
  /// backdrop already lets touches through.
  display_object* hit_test(point local) override;

 private:
  std::array<ptr<image>, 4> panels_;
  connection touches_;
};

}  // namespace qm
