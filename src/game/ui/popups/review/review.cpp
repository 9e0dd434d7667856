/*
 * Builds a dialog with a picture, a message and two answers, of which the left one just closes it
 * and the right one also leads to the store.
 */
#include "game/ui/popups/review/review.hpp"

#include "game/logic/enums.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

namespace {

// The review counts as done once the page is asked for; no rating is waited for.
void open_store_page() {
  logic::game::game_manager::getInstance().show_webpage(enums::market_url());
  logic::game::save_data::getInstance().set_did_review(true);
}

}  // namespace

void review::init_contents() {
  if (const auto character = init_img(group(), atlas(), "character", {.x = 20, .y = 18})) character->set_scale(0.8);
  init_message(group(), {230, 34, 296, 186}, text_of(lang_enum::TXT_REVIEW_DESC), 24, h_align::left);

  const texture face = atlas()->get_texture("btn");
  const double middle = panel_width() / 2;
  // The two buttons keep a gap of 16 about the middle, whatever their width.
  init_answer(group(), face, {middle - 8 - face.width(), 232}, lang_enum::TXT_LATER, closing_click());
  init_answer(group(), face, {middle + 8, 232}, lang_enum::TXT_REVIEW, closing_click(open_store_page));
}

}  // namespace qm::ui::popups
