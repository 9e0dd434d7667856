/*
 * Shows the current stage, the keys that a rebirth there would earn, and a table of keys for the
 * fixed distances in DISTANCES. The constructor lays out the lines and writes only the heading;
 * the rest stays empty until set_info is called. The keys in both parts come from calc_earn_key,
 * so the table follows the same rule as the current offer.
 */
#include "game/ui/popups/rebirth/rebirth_key_info.hpp"

#include "game/logic/game/game_enum.hpp"
#include "game/logic/rebirth/rebirth_manager.hpp"
#include "game/ui/common/info_cost.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

namespace {

constexpr double WIDTH = 368;
constexpr std::uint32_t CRIMSON = 0xB02A3C;

std::string keys_at(int stage) {
  return amount_text(logic::rebirth::rebirth_manager::getInstance().calc_earn_key(stage));
}

ptr<text_field> init_line(sprite& parent, const rect& box, double size, std::uint32_t color = SEPIA) {
  return init_text(parent, {.box = box, .size = size, .color = color, .valign = v_align::center});
}

}  // namespace

rebirth_key_info::rebirth_key_info() {
  txt_current_level_ = init_line(*this, {0, 0, WIDTH, 32}, 22);
  txt_current_key_ = init_line(*this, {0, 32, WIDTH, 34}, 24, CRIMSON);

  init_rect(*this, {0, 76, WIDTH, 28}, SEPIA, 0.14);
  const auto heading = init_line(*this, {0, 76, WIDTH, 28}, 19);
  // init_line centres only vertically, so the heading needs its own horizontal alignment.
  heading->set_align(h_align::center, v_align::center);
  heading->set_text(text_of(lang_enum::TXT_REBIRTH_KEY_PER_DISTANCE));

  for (std::size_t i = 0; i < DISTANCES.size(); ++i) {
    // Two columns, with indexes 0 and 1 on the upper line. Index 3 is odd and not below 2, so it
    // goes to x = 190 and y = 138. Indexes past 3 would land on the lower line again, on top of
    // others.
    txt_distances_[i] = init_line(*this, {i % 2 == 0 ? 0.0 : 190.0, i < 2 ? 109.0 : 138.0, 178, 29}, 19);
  }
}

void rebirth_key_info::set_info(int stage) {
  write_aligned(*txt_current_level_, distance_text(text_of(lang_enum::TXT_REBIRTH_STAGE_LV), stage));
  write_aligned(*txt_current_key_, text_of(lang_enum::TXT_REBIRTH_CURRENT_KEY, {keys_at(stage)}));
  for (std::size_t i = 0; i < DISTANCES.size(); ++i) {
    const int distance = DISTANCES[i];
    // The order of the arguments is fixed by the text's placeholders: the distance, its keys, then
    // the unit that suits the distance.
    write_aligned(*txt_distances_[i],
                  text_of(lang_enum::TXT_REBIRTH_EARN_KEY,
                          {std::to_string(distance), keys_at(distance), game_enum::distance_unit(distance)}));
  }
}

}  // namespace qm::ui::popups
