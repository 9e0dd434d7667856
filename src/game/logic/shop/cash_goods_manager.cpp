/*
 * Builds the table of real-money goods once, in the constructor, and answers lookups by goods type
 * or by product id. Lookups by type use the map's key, while those by product id scan the entries.
 * A miss gives null, which or_blank turns into a default record, and that is where the header's
 * getters get their empty string and zeros.
 */
#include "game/logic/shop/cash_goods_manager.hpp"

#include "game/conf.hpp"
#include "game/logic/enums.hpp"

namespace qm::logic::shop {

using namespace shop_enum;

cash_goods_manager::cash_goods_manager() {
  struct offer {
    goods_type type;
    const char* product_id;
    double value;
    double price;
    double origin_price;
    double portal_credits;
  };
  const offer offers[] = {
      {TYPE_RUBY1, PRODUCT_ID_RUBY1, 14, 0.99, 0.99, 10},
      {TYPE_RUBY2, PRODUCT_ID_RUBY2, 210, 9.99, 9.99, 100},
      {TYPE_RUBY3, PRODUCT_ID_RUBY3, 1400, 24.99, 49.99, 500},
      {TYPE_RUBY4, PRODUCT_ID_RUBY4, 4200, 49.99, 99.99, 1000},
      {TYPE_GOLD_TRAP, PRODUCT_ID_GOLD_TRAP(), 1, 1.99, 1.99, 20},
      {TYPE_CANDY, PRODUCT_ID_CANDY, 1, 1.99, 1.99, 20},
  };
  for (offer each : offers) {
    // On Kongregate both prices become the credit price, so no goods there count as on sale:
    // TYPE_RUBY3 costs 500 against 500 instead of 24.99 against 49.99.
    if (conf::is_kongregate()) each.price = each.origin_price = each.portal_credits;
    goods_[each.type] = {each.type, each.product_id, each.price, each.origin_price, each.value};
  }
}

const char* cash_goods_manager::PRODUCT_ID_GOLD_TRAP() {
  return enums::is_ios() ? PRODUCT_ID_GOLD_TRAP_IOS : PRODUCT_ID_GOLD_TRAP_NORMAL;
}

const cash_goods_data* cash_goods_manager::get_data(int goods_type) const {
  const auto found = goods_.find(goods_type);
  return found == goods_.end() ? nullptr : &found->second;
}

const cash_goods_data* cash_goods_manager::get_data_using_product_id(std::string_view product_id) const {
  for (const auto& [type, goods] : goods_) {
    if (goods.product_id == product_id) return &goods;
  }
  return nullptr;
}

cash_goods_data cash_goods_manager::or_blank(int goods_type) const {
  const cash_goods_data* goods = get_data(goods_type);
  return goods ? *goods : cash_goods_data{};
}

bool cash_goods_manager::is_ruby(std::string_view product_id) const {
  const cash_goods_data* goods = get_data_using_product_id(product_id);
  // Relies on the gem packs having the lowest types, 0 to 3. TYPE_GOLD_TRAP, at 20, fails the
  // test.
  return goods && goods->goods_type <= TYPE_RUBY4;
}

}  // namespace qm::logic::shop
