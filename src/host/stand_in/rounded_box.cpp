/*
 * Draws a filled box with round corners from one small disc texture. The constructor paints the
 * disc once, at the display's pixel density; `draw` cuts it into nine parts, keeps the corners at
 * their size and stretches the others to fill `area`. A changed area therefore needs no new
 * texture.
 */
#include "host/stand_in/rounded_box.hpp"

#include <cmath>

#include "engine/display/display_tree.hpp"
#include "engine/render/draw_list.hpp"

namespace qm::stand_in {
namespace {

/// The pixels that lie between the quarters of the disc, and are stretched into the sides and the middle.
constexpr int WAIST = 2;

texture paint_disc(int radius) {
  const int side = 2 * radius + WAIST;
  // Distance from a pixel's middle to the waist, or 0 within it. With radius 3 the side is 8:
  // pixel 0 gives 3.5 - 1 = 2.5, pixels 3 and 4 give 0.
  const auto past_waist = [&](int pixel) { return std::max(0.0, std::abs(pixel + 0.5 - side / 2.0) - WAIST / 2.0); };
  bitmap disc{side, side, {}};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The cover falls from 1 to 0 across the one pixel around the radius, which smooths the
      // edge.
      const double cover = std::clamp(radius + 0.5 - std::hypot(past_waist(x), past_waist(y)), 0.0, 1.0);
      disc.pixels.insert(disc.pixels.end(), 4, static_cast<std::uint8_t>(std::lround(255 * cover)));
    }
  }
  return texture::from_bitmap(disc, 1);
}

/// A stretch of the disc along one axis, and where it goes.
struct slice {
  double from, length, to, drawn_length;
};

}  // namespace

rounded_box::rounded_box(const rect& placed, double radius, std::uint32_t color)
    : area(placed),
      radius_(radius),
      color_(color),
      disc_(paint_disc(static_cast<int>(std::ceil(radius * display_tree::getInstance().pixels_per_unit)))) {}

void rounded_box::draw(draw_list& list, const draw_state& state) {
  const double quarter = (disc_.width() - WAIST) / 2;
  const auto slices = [&](double start, double length) {
    return std::array{slice{0, quarter, start, radius_},
                      slice{quarter + 0.5, WAIST - 1, start + radius_, length - 2 * radius_},
                      slice{quarter + WAIST, quarter, start + length - radius_, radius_}};
  };
  for (const slice& down : slices(area.y, area.height)) {
    for (const slice& across : slices(area.x, area.width)) {
      draw_state piece = state;
      const point stretch{across.drawn_length / across.length, down.drawn_length / down.length};
      piece.transform = state.transform * matrix::placing({across.to, down.to}, stretch, 0, {});
      list.add(piece, disc_.part({across.from, down.from, across.length, down.length}), {}, color_);
    }
  }
}

}  // namespace qm::stand_in
