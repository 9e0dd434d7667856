/*
 * Handles two kinds of sale. A request for real-money goods goes out as an event with the product
 * id, and the purchase comes back through buy_cash_item_complete, which credits gems or hands the
 * one-time goods to the user data. Gold packs are paid in gems and settled within one call.
 * calc_earn_gold works out a pack's gold from the current stage, but buy_gold_pack credits the
 * amount it is given and does not work it out again.
 */
#include "game/logic/shop/shop_manager.hpp"

#include "engine/runtime/numbers.hpp"
#include "game/common_lib/image/image_manager.hpp"
#include "game/conf.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/shop/cash_goods_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/save_data.hpp"

namespace qm::logic::shop {

namespace {

using namespace shop_enum;
using user::user_data;

struct gold_pack {
  goods_type type;
  double gems;
  /// The pack is worth this many kills, and that many times fewer past `LAST_FULL_VALUE_STAGE`.
  double kills;
  double late_divisor;
};

constexpr gold_pack GOLD_PACKS[] = {
    {TYPE_GOLD1, 10, 20'000, 50},
    {TYPE_GOLD2, 50, 400'000, 40},
    {TYPE_GOLD3, 100, 1'000'000, 30},
    {TYPE_GOLD4, 1000, 15'000'000, 10},
};
constexpr int LAST_FULL_VALUE_STAGE = 100;

const gold_pack* find_gold_pack(int goods_type) {
  for (const gold_pack& pack : GOLD_PACKS) {
    if (pack.type == goods_type) return &pack;
  }
  return nullptr;
}

void show_shortage(lang_enum::text_key text) { front_end::get().show_message("", text_of(text)); }

}  // namespace

bool shop_manager::buy_cash_item(int goods_type) {
  const std::string product_id = cash_goods_manager::getInstance().get_product_id(goods_type);
  if (product_id.empty()) return false;
  // Outside mobile and web no event is sent: a debug build credits the purchase at once, and other
  // builds return false.
  if (!conf::is_mobile() && !conf::is_web()) return conf::is_debug() && buy_cash_item_complete(product_id);
  dispatch(EVENT_BUY_CASH_ITEM, product_id);
  return true;
}

bool shop_manager::buy_cash_item_complete(std::string_view product_id) {
  const cash_goods_data* goods = cash_goods_manager::getInstance().get_data_using_product_id(product_id);
  // Comes before the restore check, so an unknown product is refused and not reserved.
  if (!goods) return false;

  auto& player = user_data::getInstance();
  if (!game::game_manager::getInstance().did_load_saved_data()) {
    // Crediting saves the wallet, and until the restore that is a blank one.
    player.reserve_purchase(product_id);
    return true;
  }
  if (goods->goods_type == TYPE_GOLD_TRAP) return player.buy_gold_trap();
  if (goods->goods_type == TYPE_CANDY) return player.buy_candy();
  // Whatever is not one of the two goods above is paid out as gems, so a new kind of cash goods
  // needs its own branch before this line.
  player.set_ruby(player.ruby() + goods->value);
  show_buy_complete_popup(PAY_TYPE_RUBY, goods->value);
  return true;
}

double shop_manager::calc_earn_gold(int goods_type) const {
  const gold_pack* pack = find_gold_pack(goods_type);
  if (!pack) return 0;
  const auto& road = stage_data::stage_data_manager::getInstance();
  const double gold = round_half_up(road.calc_reward_gold(road.current_stage()) * pack->kills);
  // At 2.5 gold a kill, TYPE_GOLD1 gives 2.5 * 20,000 = 50,000 up to stage 100; past it the same
  // rate gives 50,000 / 50 = 1,000. The gold is rounded before the division and again after it.
  return road.current_stage() <= LAST_FULL_VALUE_STAGE ? gold : round_half_up(gold / pack->late_divisor);
}

double shop_manager::get_gold_pack_cost(int goods_type) const {
  const gold_pack* pack = find_gold_pack(goods_type);
  return pack ? pack->gems : 0;
}

bool shop_manager::buy_gold_pack(int goods_type, double gold) {
  const gold_pack* pack = find_gold_pack(goods_type);
  // The charge is part of the condition: an unknown pack returns before any gems are asked for,
  // and once sub_cost has succeeded the gold must be credited, so no early return belongs below.
  if (!pack || !user_data::getInstance().sub_cost(PAY_TYPE_RUBY, pack->gems)) return false;
  user_data::getInstance().earn_gold(gold);
  // Saved after both halves of the trade, so that the record holds the spent gems together with
  // the gold.
  user::save_data::getInstance().save(true);
  show_buy_complete_popup(PAY_TYPE_GOLD, gold);
  return true;
}

texture shop_manager::get_cost_texture(int pay_type) const {
  switch (pay_type) {
    case PAY_TYPE_GOLD: return ingame_texture(embed_image_ingame_name::gold);
    case PAY_TYPE_RUBY: return ingame_texture(embed_image_ingame_name::ruby);
    case PAY_TYPE_KEY: return ingame_texture(embed_image_ingame_name::key);
    default: return {};
  }
}

void shop_manager::show_gold_shortage_popup() { show_shortage(lang_enum::TXT_SHORTAGE_GOLD); }
void shop_manager::show_key_shortage_popup() { show_shortage(lang_enum::TXT_SHORTAGE_KEY); }
void shop_manager::show_ruby_shortage_popup() { show_shortage(lang_enum::TXT_SHORTAGE_RUBY); }

void shop_manager::show_buy_complete_popup(int pay_type, double value) {
  front_end::get().show_popup(popup_enums::POPUP_BUY_COMPLETE, pay_value_arg{pay_type, value});
}

}  // namespace qm::logic::shop
