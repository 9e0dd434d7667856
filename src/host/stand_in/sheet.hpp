#pragma once

#include "engine/display/sprite.hpp"
#include "engine/display/text_field.hpp"

namespace qm::stand_in {

/// The three tones of one material.
struct paint {
  std::uint32_t base, shade, gloss;
};

inline constexpr paint WOOD{0x7E4A2F, 0x5A3123, 0xA5693F};
inline constexpr paint PAPER{0xF8E7C0, 0xC99A62, 0xFFF8E6};
inline constexpr paint GOLD{0xFFC62E, 0xD6801A, 0xFFEFA6};
inline constexpr paint GREEN{0x62C94E, 0x2F8C3E, 0xBDF294};
inline constexpr paint SLATE{0xA39DB6, 0x6F6887, 0xD2CEE0};
inline constexpr std::uint32_t INK = 0x2A1633;
inline constexpr std::uint32_t SEPIA = 0x5B3A2E;
inline constexpr std::uint32_t WHITE = 0xFFFFFF;

/// A titled panel of wood and paper above the game, which takes every touch and the back key until it is closed. It
/// moves by tweens, so it also lives while the game is stopped. Positions count from the panel's top left.
class sheet : public sprite {
 public:
  /// Hears whether the sheet was seen through, or cancelled.
  using ending = std::function<void(bool is_accepted)>;

  /// Lays it on the overlay root, which owns it from then on.
  void open(ending on_closed);
  /// Only the first call counts.
  void close(bool is_accepted);

 protected:
  static constexpr double BUTTON_WIDTH = 180;
  static constexpr double BUTTON_HEIGHT = 62;

  sheet(const std::string& title, double width, double height, double backdrop_alpha = 0.65);

  sprite& panel() { return *panel_; }
  /// An outlined block with a lip and a gloss line.
  static void add_slab(sprite& parent, const rect& area, double radius, const paint& material);
  /// White text gets an outline.
  static ptr<text_field> add_text(sprite& parent, const std::string& text, const rect& area, double size,
                                  std::uint32_t color, h_align align = h_align::center);
  void add_button(const std::string& caption, point top_left, const paint& material, bool accepts);
  /// A picture of the package that fills the area, and turns and scales about its middle. The sheet works without it.
  ptr<sprite> add_picture(const std::string& url, const rect& area);

 private:
  ptr<sprite> panel_;
  ending on_closed_;
  connection back_key_;
  connections loading_;
};

}  // namespace qm::stand_in
