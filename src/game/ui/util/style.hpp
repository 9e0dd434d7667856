#pragma once

#include <cstdint>

#include "engine/ports/text.hpp"

namespace qm::ui {

inline constexpr std::uint32_t WHITE = 0xFFFFFF;
/// The plum of every outline in the art.
inline constexpr std::uint32_t INK = 0x2A1633;
/// Captions and prices on buttons.
inline constexpr std::uint32_t LEMON = 0xFBF869;
/// Plain text on paper, and the notes beside it.
inline constexpr std::uint32_t SEPIA = 0x5B3A2E;
inline constexpr std::uint32_t RUST = 0xA43D10;

/// The outline of numbers and words that stand on pictures.
constexpr text_shadow make_drop_shadow() { return {.outline = 2.25, .color = INK}; }
/// The outline of titles, with a shadow below it.
constexpr text_shadow make_drop_shadow2() { return {.outline = 3, .drop = 3, .color = INK}; }

}  // namespace qm::ui
