/*
 * Lays out the shop once, with two shelves of four cards and the player's gems above them. The gem
 * count starts empty and is written by refresh_ruby, which runs at each refresh and whenever the
 * user data reports a change.
 */
#include "game/ui/popups/shop/shop.hpp"

#include "game/logic/enums.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/shop/shop_enum.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/ui/common/info_cost.hpp"
#include "game/ui/popups/layout.hpp"
#include "game/ui/popups/shop/packs.hpp"

namespace qm::ui::popups {

namespace {

using namespace logic::shop::shop_enum;
using logic::user::user_data;

constexpr shop_label INFO_MY_RUBY{.icon = art::ruby_b, .width = 170, .char_width = 18, .text_offset = 40, .size = 23};

// Pack is built from the goods type alone, which lets one function fill both shelves. Cards start
// at 42, 254, 466 and 678; a step of 212 leaves 12 between cards 200 wide.
template <class Pack>
void fill_shelf(sprite& parent, double top, std::initializer_list<goods_type> goods) {
  double left = 42;
  for (const goods_type each : goods) {
    parent.add<Pack>(each)->set_position(left, top);
    left += 212;
  }
}

}  // namespace

void shop::init() { load_bg(enums::cached_image("popups/shop/bg.png")); }

void shop::init_contents() {
  init_message(group(), {368, 15, 184, 27}, text_of(lang_enum::TXT_YOU_HAVE), 18)->set_color(GOLD_COLOR);
  info_my_ruby_ = init_shop_label(group(), INFO_MY_RUBY, {375, 43}, "");
  init_btn(group(), art::btn_close, closing_click(), {.x = 858, .y = 12});
  fill_shelf<tab_item_gold>(group(), 96, {TYPE_GOLD1, TYPE_GOLD2, TYPE_GOLD3, TYPE_GOLD4});
  fill_shelf<tab_item_ruby>(group(), 311, {TYPE_RUBY1, TYPE_RUBY2, TYPE_RUBY3, TYPE_RUBY4});
  hold(user_data::getInstance().on(user_data::EVENT_REFRESH_RUBY, [this] { refresh_ruby(); }));
}

void shop::refresh() {
  refresh_ruby();
  // Stands here and not in refresh_ruby, so that a changed gem count is not logged as another
  // view.
  logic::log::track_page_view("shop");
}

void shop::refresh_ruby() { info_my_ruby_->set_text(amount_text(user_data::getInstance().ruby())); }

}  // namespace qm::ui::popups
