#pragma once

#include <string>

#include "engine/ports/pictures.hpp"

namespace qm {

enum class h_align { left, center, right };
enum class v_align { top, center, bottom };

// Every font is set on the same grid, in multiples of its size, so that a layout holds in every language.
inline constexpr double TEXT_BASELINE = 0.9;
inline constexpr double TEXT_FIRST_LINE = 1.1;
inline constexpr double TEXT_LINE_PITCH = 1.25;

/// Drawn behind the glyphs: their shape grown by `outline` on every side, and the same again `drop` further down.
struct text_shadow {
  double outline = 0;
  double drop = 0;
  std::uint32_t color = 0;

  bool operator==(const text_shadow&) const = default;
};

/// A paragraph to set. Lengths are in the caller's units; an unknown font name means the host's first font.
struct text_block {
  std::string text;
  std::string font;
  double size = 12;
  /// Lines wrap at this width and are aligned within it, the same way for either direction of writing.
  double width = 0;
  h_align align = h_align::left;
  std::uint32_t color = 0;
  text_shadow shadow;

  bool operator==(const text_block&) const = default;
};

struct text_metrics {
  /// Of the widest line. Words are never split, so one that is too long makes this exceed the block's width.
  double width = 0;
  int lines = 0;
  int missing_glyphs = 0;
};

/// The pixels that a block inks, and where they lie, in pixels from the block's top left.
struct text_picture {
  bitmap pixels;
  int left = 0;
  int top = 0;
};

class text_port {
 public:
  virtual ~text_port() = default;

  virtual text_metrics measure(const text_block& block) = 0;
  /// Breaks the lines as `measure` does, whatever the scale.
  virtual text_picture rasterize(const text_block& block, double pixels_per_unit) = 0;
};

}  // namespace qm
