#pragma once

#include <cmath>

#include "game/logic/enums.hpp"
#include "game/ui/util/gpu/util.hpp"

/// What the popups of both display lists do with the screen.
namespace qm::ui::popup {

/// Covers the screen, with some to spare below it.
inline ptr<image> init_backdrop(sprite& window, std::uint32_t color, double alpha) {
  return init_rect(window, {0, 0, enums::WIDTH(), enums::HEIGHT() * 1.2}, color, alpha);
}

/// The whole position in a window at which a panel of that size is in the middle of the screen.
inline point center_on_screen(const sprite& window, double width, double height) {
  return {std::trunc((enums::WIDTH() / window.scale_x - width) / 2),
          std::trunc((enums::HEIGHT() / window.scale_y - height) / 2)};
}

}  // namespace qm::ui::popup
