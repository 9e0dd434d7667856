#pragma once

#include "engine/display/text_field.hpp"

namespace qm {

struct visible_text {
  const text_field* field;
  /// What the lines cover, in screen pixels, and how much of that is on the screen and not clipped away.
  rect bounds;
  rect unclipped;
  /// The font size as drawn, in screen pixels.
  double size;
};

/// The text fields that are drawn now, bottom first. One that a popup covers still counts.
std::vector<visible_text> visible_texts();
/// The topmost that reads exactly so.
std::optional<visible_text> find_text(std::string_view text);

}  // namespace qm
