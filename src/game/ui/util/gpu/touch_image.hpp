#pragma once

#include "engine/display/image.hpp"
#include "game/ui/tween/tween_button.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::ui {

/// An image that bounces as soon as a finger lands on it.
class touch_image : public image {
 public:
  using image::image;

 private:
  connection touches_ = on_touch([this](touch_event touches) {
    if (is_touch_began(touches)) tween_button_manager::getInstance().add(*this);
  });
};

}  // namespace qm::ui
