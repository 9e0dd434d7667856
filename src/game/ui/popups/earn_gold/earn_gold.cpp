/*
 * Shows an amount of gold in a row of label, coin and number. init_contents builds the row, and
 * refresh writes the amount and centres the row anew.
 */
#include "game/ui/popups/earn_gold/earn_gold.hpp"

#include "game/ui/common/info_cost.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

void earn_gold::init_contents() {
  init_message(group(), {44, 32, 403, 104}, text_of(lang_enum::TXT_EARN_GOLD_DESC));

  small_panel::init_well(group(), atlas(), 174);
  row_ = group().add<sprite>();
  row_->y = 154;
  txt_label_ = init_message(*row_, {0, 0, 176, 40}, text_of(lang_enum::TXT_EARN_GOLD), 22, h_align::right);
  init_img(*row_, art::gold_b, {.x = 188, .y = 4});
  txt_gold_ = init_message(*row_, {226, 0, 116, 40}, "", 27, h_align::left);
  txt_gold_->set_color(GOLD_COLOR);

  init_answer(group(), atlas()->get_texture("btn"), small_panel::ONLY_BUTTON, lang_enum::TXT_CONFIRM, closing_click());
}

void earn_gold::refresh() {
  txt_gold_->set_text(amount_text(arg_.gold));
  // Measured only after the new amount is set, since its length moves the right edge. With a width
  // of 491, left 60 and right 300, the row goes to 65.5, which leaves 125.5 free on both sides.
  const double left = txt_label_->text_bounds().x;
  const double right = txt_gold_->x + txt_gold_->text_bounds().right();
  row_->x = (panel_width() - left - right) / 2;
}

}  // namespace qm::ui::popups
