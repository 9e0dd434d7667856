/*
 * Fills the labels that show a price or a gain on a row's button. Each `set_info` takes the icon
 * from the manager that knows its kind, sets the look of the text and then writes the amount. Both
 * labels share one text box and one number format, and the icon given at construction stands until
 * the first `set_info`.
 */
#include "game/ui/common/info_cost.hpp"

#include "game/logic/digit/digit_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/logic/user/user_data.hpp"

namespace qm::ui {
namespace {

namespace shop_enum = logic::shop::shop_enum;

text_options amount_beside_icon(double left, std::uint32_t color) {
  return {
      .box = {left, 3, 76, 22}, .size = 18, .color = color, .valign = v_align::center, .shadow = make_drop_shadow()};
}

}  // namespace

bool can_afford(const price& cost) { return logic::user::user_data::getInstance().can_pay(cost.pay_type, cost.amount); }

std::string amount_text(double amount) { return logic::digit::digit_manager::getInstance().make_convert_value(amount); }

info_cost::info_cost(double left, double top)
    : align_center_img_text({.left = left, .y = top}, ingame_texture(art::gold), amount_beside_icon(30, LEMON)) {}

void info_cost::set_info(const price& cost) {
  constexpr std::uint32_t GOLD = 0xFFFF00;
  // Cash has its own picture and is not looked up in the shop manager.
  set_texture(cost.pay_type == shop_enum::PAY_TYPE_CASH
                  ? ingame_texture(art::kg_cash)
                  : logic::shop::shop_manager::getInstance().get_cost_texture(cost.pay_type));
  const bool is_gold = cost.pay_type == shop_enum::PAY_TYPE_GOLD;
  // Colour and font are set for every pay type, not just for gold: a label is used again for other
  // prices, and would otherwise stay yellow after it had shown gold.
  txt_->set_color(is_gold ? GOLD : LEMON);
  txt_->set_font(is_gold ? font_finder::string_font_gpu() : font_finder::bitmap_font_name());
  set_text(amount_text(cost.amount));
}

info_buff::info_buff(double left, double top)
    : align_center_img_text({.left = left, .y = top, .width = 109}, ingame_texture(art::icon_dps),
                            amount_beside_icon(33, WHITE)) {}

void info_buff::set_info(int buff_type, double gain) {
  set_texture(logic::levelup::levelup_manager::getInstance().get_buff_texture(buff_type));
  txt_->set_font(font_finder::string_font_gpu());
  set_text("+" + amount_text(gain));
}

}  // namespace qm::ui
