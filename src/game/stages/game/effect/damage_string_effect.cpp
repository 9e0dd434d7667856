/*
 * Writes a hit's damage as text and throws it along an arc inside the sprite, then fades the
 * sprite out and removes it. A critical hit gets larger red text and a longer flight.
 */
#include "game/stages/game/effect/damage_string_effect.hpp"

#include "engine/runtime/runtime.hpp"
#include "engine/runtime/tween.hpp"
#include "game/logic/digit/digit_manager.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::stages::game {
namespace {

struct look {
  double size;
  std::uint32_t color;
  double flight_seconds;
};

constexpr look NORMAL{32, ui::WHITE, 0.6};
constexpr look CRITICAL{48, 0xFF0000, 0.9};
constexpr rect BOX{-100, 0, 200, 60};
constexpr double SCATTER = 20;
constexpr double FADE_SECONDS = 0.6;

}  // namespace

damage_string_effect::damage_string_effect(const damage_info& hit) {
  const look& style = hit.is_critical ? CRITICAL : NORMAL;
  text_field& text =
      *ui::init_text(*this, {.box = BOX,
                             .size = style.size,
                             .color = style.color,
                             .font = font_finder::title_font_gpu(),
                             .align = h_align::center,
                             .shadow = ui::make_drop_shadow(),
                             .text = logic::digit::digit_manager::getInstance().make_convert_value(hit.damage)});

  // These points place the left edge of a box 200 wide, so x -100 is centred. To the right the
  // peak is at -50 and the end at 30, give or take 20; to the left they are -150 and -230.
  const double side = hit.is_right ? 1 : -1;
  const point peak{BOX.x + 50 * side, -50};
  const point end{BOX.x + 130 * side + random_between(-SCATTER, SCATTER), 50 + random_between(-SCATTER, SCATTER)};
  play(tween(style.flight_seconds, easing::sine_out).through(text.x, text.y, peak, end));
  // The fade waits for the flight to end, so a normal number lasts 0.6 + 0.6 = 1.2 seconds and a
  // critical one 1.5.
  play(tween(FADE_SECONDS).after(style.flight_seconds).to(alpha, 0).then([this] { remove_from_parent(); }));
}

}  // namespace qm::stages::game
