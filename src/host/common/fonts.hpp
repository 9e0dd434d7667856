#pragma once

#include <array>
#include <string_view>

#include "engine/ports/text.hpp"

namespace qm {

/// Inside the package's "embedded/" folder.
inline constexpr std::string_view FONT_FOLDER = "fonts/";

/// A font of the game: the files in which each character is looked for, in order.
struct font_stack {
  std::string_view name;
  std::array<std::string_view, 6> files;
};

inline constexpr std::array FONT_STACKS{
    font_stack{"qm", {"qm.otf", "wide.ttf", "qm_korean.ttf", "wide_arabic.ttf", "wide_thai.ttf", "wide_cjk.otf"}},
    font_stack{"arial_unicode",
               {"wide.ttf", "wide_arabic.ttf", "wide_thai.ttf", "wide_cjk.otf", "qm_korean.ttf", "qm.otf"}},
    font_stack{"arial_unicode_japanese",
               {"wide.ttf", "wide_arabic.ttf", "wide_thai.ttf", "wide_japanese.otf", "qm_korean.ttf", "qm.otf"}},
};

/// An unknown name means the first font.
constexpr std::size_t font_stack_index(std::string_view name) {
  for (std::size_t i = 0; i < FONT_STACKS.size(); ++i) {
    if (FONT_STACKS[i].name == name) return i;
  }
  return 0;
}

/// How much of the room that a line leaves in its block goes to its left.
constexpr double share_of_slack(h_align align) {
  return align == h_align::left ? 0 : align == h_align::center ? 0.5 : 1;
}

}  // namespace qm
