#pragma once

#include <span>

#include "engine/ports/pictures.hpp"

namespace qm::pack {

/// A rectangle of whole pixels.
struct pixel_box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const pixel_box&) const = default;
  bool empty() const { return width == 0 || height == 0; }
};

bitmap clear_bitmap(int width, int height);
/// From the native-endian ARGB words that Cairo draws.
bitmap from_argb(std::span<const std::uint32_t> words, int width, int height);

/// Around all that is not clear, with a clear pixel to spare where there is one, so that edges still fade out.
pixel_box inked_box(const bitmap& picture);
bitmap crop(const bitmap& picture, const pixel_box& box);
/// Copies `picture` to `margin` pixels inside a cell of `page`, and repeats its edges over the rest of the cell.
void paste_extruded(bitmap& page, const pixel_box& cell, const bitmap& picture, int margin);

bytes encode_png(const bitmap& picture);
bitmap decode_png(bytes_view file);
bytes encode_jpeg(const bitmap& picture);
/// ASTC 4x4 blocks.
bytes encode_astc(const bitmap& picture);

}  // namespace qm::pack
