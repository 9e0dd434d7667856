#pragma once

#include "game/common_lib/font/font_manager.hpp"

/// Picks the font for the current language: the game's own for English and Korean, the wide one for the rest.
namespace qm::font_finder {

using font_type = font_manager::font_type;

/// An unknown type falls back to the wide font.
font_type find_font_type(font_type type);
std::string find_font_name(font_type type);
font_type proper_font_type();

inline std::string string_font_gpu() { return find_font_name(proper_font_type()); }
inline std::string title_font_gpu() { return string_font_gpu(); }
inline std::string number_font_gpu() { return string_font_gpu(); }
/// For short amounts: the bitmap font where it serves, else the string font.
std::string bitmap_font_name();

font_type string_font_classic();
inline font_type title_font_classic() { return proper_font_type(); }
inline font_type number_font_classic() { return proper_font_type(); }

}  // namespace qm::font_finder
