/*
 * Lists the items in three kinds that share one row class: those bought once for real money, those
 * upgraded with rubies and those that run for a time. Each draw and each click first asks
 * `as_cash_item`, and only then looks at the item's own data. Purchases go to the shop manager for
 * the first kind and to the item manager for the other two. Events from the item manager and the
 * ruby balance bring the rows up to date.
 */
#include "game/stages/game/game_ui/tab_item/tab_item.hpp"

#include "engine/runtime/numbers.hpp"
#include "game/conf.hpp"
#include "game/logic/item/data/local_data.hpp"
#include "game/logic/item/item_enum.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/shop/cash_goods_manager.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/stages/game/game_ui/tab_row.hpp"

namespace qm::stages::game::game_ui {
namespace {

using namespace logic::item;
using namespace logic::shop;
using logic::user::user_data;

/// What is bought once, for real money.
struct cash_item {
  int goods_type;
  bool is_bought;
};

// Translates an item type into the shop's own type of the same name, and reads from the user data
// whether it is owned. Nothing is returned for items that are not sold for money.
std::optional<cash_item> as_cash_item(int item) {
  const auto& user = user_data::getInstance();
  if (item == item_enum::TYPE_GOLD_TRAP) return cash_item{shop_enum::TYPE_GOLD_TRAP, user.has_gold_trap()};
  if (item == item_enum::TYPE_CANDY) return cash_item{shop_enum::TYPE_CANDY, user.has_candy()};
  return std::nullopt;
}

class item_row : public paper_row {
 public:
  explicit item_row(const tab_panel& panel)
      : paper_row(panel, {}), img_ad_(ui::init_img(*btn_, ui::art::ad, {.x = 44, .y = 17})) {
    if (img_ad_) img_ad_->set_scale(0.5);
  }

 private:
  const data::item_data& item() const { return *data::local_data::getInstance().get_data_using_index(record()); }
  int level() const { return item_info_manager::getInstance().get_lv(record()); }
  double effect_at(int at_level) const { return item_manager::getInstance().calc_buff(record(), at_level); }

  void draw_info() override {
    const data::item_data& shown = item();
    // An upgrade item's description takes one value, the effect at the present level. A timed
    // item's takes two, in this order: its duration, then its effect at level 1.
    if (shown.is_upgrade_item) {
      set_texts(with_level(shown.name(), level()), fill_placeholders(shown.desc(), {plain_number(effect_at(level()))}));
    } else {
      set_texts(shown.name(),
                fill_placeholders(shown.desc(), {std::to_string(shown.duration), plain_number(effect_at(1))}));
    }
    set_icon(shown.file_path);
  }

  void draw_button() override {
    // This has to come first, because the upgrade flag says nothing about a sale for real money.
    if (const auto cash = as_cash_item(record())) return draw_cash_button(*cash);
    item().is_upgrade_item ? draw_upgrade_button() : draw_timed_button();
  }

  void draw_cash_button(const cash_item& cash) {
    const cash_goods_data* goods = cash_goods_manager::getInstance().get_data(cash.goods_type);
    const std::string buy = text_of(lang_enum::TXT_BUY);
    // `goods` may be null. The row then takes the second branch, with an empty price tag.
    if (goods && conf::is_kongregate()) {
      btn_->set_price(buy, {shop_enum::PAY_TYPE_CASH, goods->price}, {.color = ui::WHITE});
    } else {
      btn_->set_price_tag(buy, goods ? "$" + plain_number(goods->price) : "");
    }
    // What is owned already cannot be bought again.
    btn_->set_enabled(!cash.is_bought);
  }

  void draw_upgrade_button() {
    const double now = effect_at(level()), next = effect_at(level() + 1);
    // A present effect below 1 counts as 0, so the first step shows the full next value: from 0.5
    // to 2 the gain is 2, but from 1.5 to 2 it is 0.5. A negative next value means there is no
    // further level.
    offer_percent(next < 0 ? std::nullopt : std::optional(next - (now < 1 ? 0 : now)),
                  {shop_enum::PAY_TYPE_RUBY, item_manager::getInstance().calc_cost(record(), level() + 1)});
  }

  void draw_timed_button() {
    const double left = round_half_up(item_info_manager::getInstance().get_duration_remain_time(record()));
    // While the countdown has the button, the advertisement picture is not brought up.
    if (count_down(left, text_of(lang_enum::TXT_IN_USE))) return;
    btn_->set_caption("");
    if (img_ad_) img_ad_->visible = true;
  }

  void on_click() override {
    if (const auto cash = as_cash_item(record())) {
      shop_manager::getInstance().buy_cash_item(cash->goods_type);
    } else {
      // Timed items take this path too, although they show no level.
      item_manager::getInstance().buy_level(record());
    }
  }

  ptr<image> img_ad_;
};

}  // namespace

connections tab_item::listen() {
  auto& items = item_manager::getInstance();
  // Rubies pay for upgrades, so a new balance redraws only the buttons.
  return {items.on(item_manager::EVENT_REFRESH, [this] { refresh_list(); }),
          items.on(item_manager::EVENT_RESET, [this] { rebuild(); }),
          user_data::getInstance().on(user_data::EVENT_REFRESH_RUBY, [this] { refresh_list_btn(); })};
}

void tab_item::rebuild() {
  using namespace item_enum;
  std::vector<int> items{TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_BAG, TYPE_CLOAK, TYPE_HAT};
  // The two items sold for real money go in front of the rest, except in the build that leaves
  // them out.
  if (!conf::is_newground()) items.insert(items.begin(), {TYPE_GOLD_TRAP, TYPE_CANDY});
  fill<item_row>(known_indexes<data::local_data>(items));
}

}  // namespace qm::stages::game::game_ui
