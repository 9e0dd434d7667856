/*
 * Fills the face that the payment notices share. The constructor lays out the fixed parts with an
 * empty title and message. Each notice's refresh then writes the title first and the amount
 * second, out of its own argument. Gold and gems go through the same code and differ only in the
 * look record that is picked for them.
 */
#include "game/ui/popups/receipt/receipt.hpp"

#include "game/logic/game/game_enum.hpp"
#include "game/logic/shop/shop_enum.hpp"
#include "game/ui/common/info_cost.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

namespace {

using namespace lang_enum;
using logic::shop::shop_enum::PAY_TYPE_GOLD;
using logic::shop::shop_enum::PAY_TYPE_RUBY;

// What sets a gold line apart from a gem line. The y is that of the whole band on the receipt,
// while text_offset places the number's box inside the band.
struct amount_look {
  const char* icon;
  point text_offset;
  std::uint32_t color;
  double y;
};

constexpr amount_look GOLD_LINE{art::gold_b, {35, 4}, GOLD_COLOR, 110};
constexpr amount_look GEM_LINE{art::ruby_b, {43, 5}, GEM_COLOR, 112};

}  // namespace

receipt::receipt(const ptr<texture_atlas>& atlas, callback on_confirm) {
  txt_title_ = init_title(*this, small_panel::TITLE_BOX, "");
  small_panel::init_well(*this, atlas, 127);
  txt_desc_ = init_message(*this, small_panel::text_box(162, 58), "");
  init_answer(*this, atlas->get_texture("btn"), small_panel::ONLY_BUTTON, TXT_CONFIRM, std::move(on_confirm));
}

void receipt::set_title(text_key title) { txt_title_->set_text(text_of(title)); }

void receipt::set_amount(int pay_type, double amount, text_key description) {
  // An unknown pay type leaves the whole receipt as it was, its description included. Past this
  // guard, whatever is not gold must be gems.
  if (pay_type != PAY_TYPE_GOLD && pay_type != PAY_TYPE_RUBY) return;
  const amount_look& look = pay_type == PAY_TYPE_GOLD ? GOLD_LINE : GEM_LINE;
  // The line is built anew because icon, colour and place all depend on the pay type. Without the
  // discard, a second refresh would lay one amount over another.
  discard(earn_info_);
  // The box starts 8 above the offset of the look: for gold at 35, -4 and for gems at 43, -3.
  earn_info_ = add<align_center_img_text>(label_band{.y = look.y, .width = small_panel::WIDTH, .char_width = 16},
                                          ingame_texture(look.icon),
                                          text_options{.box = {look.text_offset.x, look.text_offset.y - 8, 200, 40},
                                                       .size = 25,
                                                       .color = look.color,
                                                       .font = font_finder::bitmap_font_name(),
                                                       .valign = v_align::center,
                                                       .text = amount_text(amount)});
  txt_desc_->set_text(text_of(description));
}

void buy_complete::refresh() {
  receipt_->set_title(TXT_PURCHASE_COMPLETE);
  receipt_->set_amount(arg_.pay_type, arg_.value, arg_.pay_type == PAY_TYPE_GOLD ? TXT_BUY_GOLD : TXT_BUY_RUBY);
}

void take_reward::refresh() {
  receipt_->set_title(TXT_REWARD);
  receipt_->set_amount(arg_.pay_type, arg_.value, arg_.pay_type == PAY_TYPE_GOLD ? TXT_TAKE_GOLD : TXT_RECEIVE_RUBY);
}

void show_ad_complete::refresh() {
  receipt_->set_title(arg_.ad_type == game_enum::AD_TYPE_ADCOLONY ? TXT_FREE_GOLD2 : TXT_FREE_GOLD);
  // A video pays in gold alone, so the pay type is fixed and only the title depends on the kind of
  // ad.
  receipt_->set_amount(PAY_TYPE_GOLD, arg_.reward, TXT_TAKE_GOLD);
}

}  // namespace qm::ui::popups
