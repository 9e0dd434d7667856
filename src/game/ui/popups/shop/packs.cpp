/*
 * Builds the cards of the shop, each with an amount on top and a button below that carries the
 * price. The base class lays out what both kinds share and leaves the button without a price. The
 * derived constructors write the price on it, as gems, dollars or a sale, and their onClickBuy
 * passes the purchase to the matching manager. Amount and cost are read once, when the card is
 * built.
 */
#include "game/ui/popups/shop/packs.hpp"

#include <fmt/core.h>

#include "game/conf.hpp"
#include "game/logic/shop/cash_goods_manager.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/ui/common/info_cost.hpp"

namespace qm::ui::popups {

namespace {

using logic::shop::cash_goods_manager;
using logic::shop::shop_manager;

// Used to centre the amount on a card: a gold label, 119 wide, starts at 40.5 and a gem label, 130
// wide, at 35.
constexpr double CARD_WIDTH = 200;
constexpr point ON_BUTTON{9, 14};

constexpr shop_label VALUE_GOLD{.icon = art::gold, .width = 119, .char_width = 12};
constexpr shop_label VALUE_RUBY{.icon = art::ruby};
constexpr shop_label COST_RUBY = VALUE_RUBY;
constexpr shop_label COST_KG{.icon = art::kg_cash};

/// The shop is written in the game's own font in every language, since it holds only numbers.
text_options number(const rect& box, double size, std::string text) {
  return {.box = box,
          .size = size,
          .font = font_finder::find_font_name(font_manager::TYPE_QM),
          .valign = v_align::center,
          .shadow = make_drop_shadow(),
          .text = std::move(text)};
}

// Writes no more decimals than the number needs: 4.99 becomes $4.99 and 2.5 becomes $2.5.
std::string dollars(double price) { return fmt::format("${}", price); }

}  // namespace

ptr<align_center_img_text> init_shop_label(sprite& parent, const shop_label& kind, point place, std::string text) {
  // The number gets the width that the icon leaves free, for a gold label 119 - 30 = 89.
  return parent.add<align_center_img_text>(
      label_band{place.x, place.y, kind.width, kind.char_width}, ingame_texture(kind.icon),
      number({kind.text_offset, -2, kind.width - kind.text_offset, 32}, kind.size, std::move(text)));
}

tab_item::tab_item(int goods_type, const shop_label& value, double earn, double cost)
    : goods_type_(goods_type), earn_(earn), cost_(cost) {
  init_shop_label(*this, value, {(CARD_WIDTH - value.width) / 2, 6}, amount_text(earn));
  // The virtual call happens at the press, when the derived card is complete; called from this
  // constructor it would not reach the derived class.
  const auto on_click = [this] {
    sound_manager::getInstance().play_effect(sound_enum::SOUND_BUTTON_SHOP);
    onClickBuy();
  };
  btn_buy_ = init_btn(*this, art::btn_shop_item, on_click, {.x = 30, .y = 132});
}

tab_item_gold::tab_item_gold(int goods_type)
    : tab_item(goods_type, VALUE_GOLD, shop_manager::getInstance().calc_earn_gold(goods_type),
               shop_manager::getInstance().get_gold_pack_cost(goods_type)) {
  init_shop_label(*btn_buy_, COST_RUBY, ON_BUTTON, amount_text(cost()));
}

void tab_item_gold::onClickBuy() { shop_manager::getInstance().buy_gold_pack(goods_type_, earn()); }

tab_item_ruby::tab_item_ruby(int goods_type)
    : tab_item(goods_type, VALUE_RUBY, cash_goods_manager::getInstance().get_value(goods_type),
               cash_goods_manager::getInstance().get_price(goods_type)) {
  const double origin_price = cash_goods_manager::getInstance().get_origin_price(goods_type);
  // The order matters: on this platform the price is shown with its own icon, and a lower price is
  // not presented as a sale.
  if (conf::is_kongregate()) {
    // A sale needs a cost strictly below the original price; when both are equal, the plain price
    // is shown.
    init_shop_label(*btn_buy_, COST_KG, ON_BUTTON, fmt::format("{}", cost()));
  } else if (cost() < origin_price) {
    set_sale(origin_price);
  } else {
    set_normal();
  }
}

void tab_item_ruby::onClickBuy() { shop_manager::getInstance().buy_cash_item(goods_type_); }

void tab_item_ruby::init_price(double left) {
  init_text(*btn_buy_, number({left, 12, 122, 32}, 19, dollars(cost())))->set_align(h_align::center, v_align::center);
}

void tab_item_ruby::set_normal() { init_price(ON_BUTTON.x); }

void tab_item_ruby::set_sale(double origin_price) {
  // The price starts at 30 and not at 9, which makes room on the left for the smaller old price.
  init_price(30);
  init_text(*btn_buy_, number({8, 17, 52, 22}, 13, dollars(origin_price)));
  // The line is added after the old price and starts inside its box, which spans 8 to 60 across
  // and 17 to 39 down.
  if (const auto line = init_img(*btn_buy_, art::sale_line, {.x = 9, .y = 23})) line->scale_x = 0.9;
  if (const auto tag = init_img(*this, art::sale_tag, {.x = -10, .y = -10})) tag->set_scale(0.7);
}

}  // namespace qm::ui::popups
