/*
 * Holds the building blocks that the popups share: text fields, answer buttons, distance texts and
 * the frame of the side panels. The text helpers build on each other, from init_caption through
 * init_message to init_title. The elements are placed in the coordinates of the parent that the
 * caller passes.
 */
#include "game/ui/popups/layout.hpp"

#include "game/logic/enums.hpp"
#include "game/logic/game/game_enum.hpp"

namespace qm::ui::popups {

ptr<text_field> init_title(sprite& parent, const rect& box, std::string_view text, std::uint32_t color) {
  auto title = init_message(parent, box, text, 34);
  title->set_color(color);
  title->set_shadow(make_drop_shadow2());
  return title;
}

ptr<text_field> init_message(sprite& parent, const rect& box, std::string_view text, double size, h_align align) {
  auto message = init_caption(parent, box, size);
  message->set_align(align, v_align::center);
  message->set_text(text);
  return message;
}

ptr<text_button> init_answer(sprite& parent, const texture& face, point place, lang_enum::text_key caption,
                             callback on_click, std::uint32_t color) {
  return init_text_btn(parent, face, std::move(on_click),
                       {.x = place.x, .y = place.y, .caption = text_of(caption), .color = color, .bounces = false});
}

std::string distance_text(std::string pattern, int distance) {
  // The unit is chosen by the distance itself, so the number and its unit must come from the same
  // value.
  return fill_placeholders(std::move(pattern), {std::to_string(distance), game_enum::distance_unit(distance)});
}

void small_panel::init_well(sprite& parent, const ptr<texture_atlas>& atlas, double middle_y) {
  const texture well = atlas->get_texture("well");
  // The plate is centred by its own size: for a middle of 174, a plate 60 high starts at y = 144.
  init_img_using_texture(parent, well, {.x = (WIDTH - well.width()) / 2, .y = middle_y - well.height() / 2});
}

ptr<text_field> side_panel::init_frame(sprite& parent, lang_enum::text_key title) {
  constexpr double PANEL_HEIGHT = 540;
  // Spans the screen's height around the panel. With a screen height of 640 it starts at (540 -
  // 640) / 2 = -50 and is 641 high, so it ends at 591, one unit past the lower edge.
  const rect column{0, (PANEL_HEIGHT - enums::HEIGHT()) / 2, game_enum::PLAY_REGION_LEFT, enums::HEIGHT() + 1};
  const auto shade = init_rect(parent, column, INK, 0.8);
  shade->touchable = false;
  // Goes to the very back, because callers may have added their pictures before calling this, and
  // the shade would otherwise cover them.
  parent.add_child(shade, 0);
  return init_title(parent, {72, 14, 336, 50}, text_of(title));
}

void side_panel::init_close_btn(sprite& parent, callback on_click) {
  init_btn(parent, art::btn_close, std::move(on_click), {.x = 418, .y = 12});
}

}  // namespace qm::ui::popups
