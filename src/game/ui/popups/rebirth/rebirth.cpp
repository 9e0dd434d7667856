/*
 * Offers three ways to resurrect, or tells how far the player must still get. init_contents builds
 * both the refusal text and the key info on the same piece of paper, and check_enable shows one of
 * them and switches all three buttons together. Each button runs its own call of rebirth_manager
 * and closes the popup only when that call succeeds. The stage is read at a refresh alone, while
 * the gold line is also rewritten at each gold event.
 */
#include "game/ui/popups/rebirth/rebirth.hpp"

#include <fmt/core.h>

#include "engine/runtime/numbers.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/rebirth/rebirth_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/ui/common/info_cost.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

namespace {

using namespace lang_enum;
using logic::rebirth::rebirth_manager;
using logic::user::user_data;

constexpr point PAPER{24, 202};
// Comes to x = 56 and y = 218. Its width of 368 is also the one that rebirth_key_info lays its
// lines out for, so the two must change together.
constexpr rect WRITING{PAPER.x + 32, PAPER.y + 16, 368, 168};
constexpr double BUTTONS_Y = 410;

/// Captions a button that costs gems, and hangs the price on its lower edge. Gives the line that names the bonus.
ptr<text_field> dress_gem_button(button& way, const ptr<texture_atlas>& atlas, double cost) {
  init_message(way, {10, 7, 116, 29}, text_of(TXT_REBIRTH), 20);
  init_img(way, atlas, "price", {.x = 22, .y = 62});
  way.add<align_center_img_text>(label_band{.left = 22, .y = 66, .width = 90}, ingame_texture(art::ruby),
                                 text_options{.box = {31, 0, 50, 28},
                                              .size = 19,
                                              .color = GEM_COLOR,
                                              .font = font_finder::bitmap_font_name(),
                                              .valign = v_align::center,
                                              .text = fmt::format("{}", cost)});
  // Left empty: the caller writes the bonus, once for a fixed text or repeatedly for one that
  // changes.
  return init_caption(way, {8, 35, 120, 25}, 16, LEMON);
}

}  // namespace

void rebirth::init() { make_atlas(side_panel::atlas()); }

void rebirth::init_contents() {
  // Added first so that the texts on it are drawn above it.
  init_img(group(), atlas(), "paper", {.x = PAPER.x, .y = PAPER.y});
  side_panel::init_frame(group(), TXT_REBIRTH);
  init_message(group(), {32, 88, 416, 112}, text_of(TXT_REBIRTH_DESC, {game_enum::distance_unit(1)}), 17);

  // The text takes a whole number, while check_enable compares with the unconverted value.
  const int lowest_stage = to_int32(logic::formula::values().rebirth_min_lv);
  txt_not_enable_ = init_text(group(), {.box = WRITING,
                                        .size = 25,
                                        .color = SEPIA,
                                        .align = h_align::center,
                                        .valign = v_align::center,
                                        .text = distance_text(text_of(TXT_REBIRTH_UNABLE), lowest_stage)});
  key_info_ = group().add<rebirth_key_info>();
  key_info_->set_position(WRITING.x, WRITING.y);

  // Must come before the gold event is connected, because its handler writes to txt_gold_, which
  // is made in there.
  init_buttons();
  hold(user_data::getInstance().on(user_data::EVENT_REFRESH_GOLD, [this] { refresh_btn_rebirth_with_gold(); }));
}

void rebirth::init_buttons() {
  side_panel::init_close_btn(group(), quiet_closing_click());
  const auto& formula = logic::formula::values();

  const auto for_free = init_way(art::buy_btn, 26, [] { return rebirth_manager::getInstance().rebirth(); });
  init_message(*for_free, {10, 10, 116, 52}, text_of(TXT_REBIRTH), 22);

  const auto twice = init_way(art::btn_type4, 172, [] { return rebirth_manager::getInstance().rebirthx2(); });
  // This bonus never changes, so its line is written here and not kept.
  dress_gem_button(*twice, atlas(), formula.rebirth_x2_cost)->set_text("X2 " + text_of(TXT_KEY));

  const auto with_gold =
      init_way(art::btn_type4, 318, [] { return rebirth_manager::getInstance().rebirth_with_gold(); });
  // Kept in a member, since refresh_btn_rebirth_with_gold rewrites it as the gold changes.
  txt_gold_ = dress_gem_button(*with_gold, atlas(), formula.rebirth_with_gold_cost);
}

// Makes one of the ways and records it in btn_ways_, so that check_enable reaches it without
// further wiring. The caller gets the button to put captions on. resurrect must return true only
// when the rebirth took place, as that is what closes the popup.
ptr<button> rebirth::init_way(const char* face, double left, std::function<bool()> resurrect) {
  const auto on_click = [this, resurrect = std::move(resurrect), close = quiet_closing_click()] {
    // The order matters: clicked() is asked first, so a press after an accepted one does not
    // resurrect again. When resurrect gives false, close is not called and the player can choose
    // another way.
    if (!clicked() && resurrect()) close();
  };
  return btn_ways_.emplace_back(init_btn(
      group(), face, on_click, {.x = left, .y = BUTTONS_Y, .disabled = ingame_texture(art::buy_btn_disabled)}));
}

void rebirth::refresh() {
  check_enable();
  refresh_btn_rebirth_with_gold();
  logic::log::track_page_view("rebirth");
}

void rebirth::check_enable() {
  const int stage = logic::stage_data::stage_data_manager::getInstance().current_stage();
  // The lowest stage itself is enough: with a minimum of 100, stage 99 is refused and 100 is
  // allowed.
  const bool is_far_enough = stage >= logic::formula::values().rebirth_min_lv;
  txt_not_enable_->visible = !is_far_enough;
  key_info_->visible = is_far_enough;
  // Filled even while hidden, so its texts match the stage whichever of the two is shown.
  key_info_->set_info(stage);
  for (const auto& way : btn_ways_) way->enabled = is_far_enough;
}

void rebirth::refresh_btn_rebirth_with_gold() {
  // The bonus equals the gold held now, with a plus sign before it: the amount is read anew each
  // time and not remembered.
  txt_gold_->set_text(
      fmt::format("+{} {}", amount_text(user_data::getInstance().gold()), text_of(TXT_PASSIVE_EFFECT_GOLD)));
}

}  // namespace qm::ui::popups
