#include "engine/display/image.hpp"

#include "engine/display/display_tree.hpp"
#include "engine/render/draw_list.hpp"

namespace qm {

texture reduced_texture(const bitmap& picture, double scale) {
  // Bilinear sampling stays sharp with a pixel and a half for each of the screen's; more would only take memory.
  constexpr double SHARP_PIXELS = 1.5;
  return texture::from_bitmap_resampled(picture, SHARP_PIXELS * scale * display_tree::getInstance().pixels_per_unit);
}

void image::draw(draw_list& list, const draw_state& state) { list.add(state, texture_, {}, color, smoothing); }

void gauge::draw(draw_list& list, const draw_state& state) {
  const double share = std::clamp(ratio, 0.0, 1.0);
  rect shown = local_bounds();
  if (direction_ == direction::horizontal) {
    shown.width *= share;
  } else {
    shown.y = shown.height * (1 - share);
    shown.height *= share;
  }
  list.add(state, get_texture().part(shown), {shown.x, shown.y}, color, smoothing);
}

}  // namespace qm
