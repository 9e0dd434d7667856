#pragma once

#include <map>
#include <string>

#include "engine/runtime/singleton.hpp"
#include "game/logic/shop/shop_enum.hpp"

namespace qm::logic::shop {

/// Something that is sold for real money. It is on sale when its price is below its `origin_price`.
struct cash_goods_data {
  int goods_type = shop_enum::TYPE_NONE;
  std::string product_id;
  double price = 0;
  double origin_price = 0;
  /// The gems of a gem pack; 1 for what is bought once.
  double value = 0;
  std::string currency = "USD";
};

/// The real-money goods of this build and platform.
class cash_goods_manager : public singleton<cash_goods_manager> {
 public:
  static constexpr const char* PRODUCT_ID_RUBY1 = "ruby1";
  static constexpr const char* PRODUCT_ID_RUBY2 = "ruby2";
  static constexpr const char* PRODUCT_ID_RUBY3 = "ruby3";
  static constexpr const char* PRODUCT_ID_RUBY4 = "ruby4";
  static constexpr const char* PRODUCT_ID_GOLD_TRAP_NORMAL = "goldtrap";
  static constexpr const char* PRODUCT_ID_GOLD_TRAP_IOS = "goldtrap2";
  static constexpr const char* PRODUCT_ID_CANDY = "candy";
  static const char* PRODUCT_ID_GOLD_TRAP();

  /// By goods type.
  const std::map<int, cash_goods_data>& all_data() const { return goods_; }
  /// Null when there are no such goods.
  const cash_goods_data* get_data(int goods_type) const;
  const cash_goods_data* get_data_using_product_id(std::string_view product_id) const;

  /// "" or 0 when there are no such goods.
  std::string get_product_id(int goods_type) const { return or_blank(goods_type).product_id; }
  double get_price(int goods_type) const { return or_blank(goods_type).price; }
  double get_origin_price(int goods_type) const { return or_blank(goods_type).origin_price; }
  double get_value(int goods_type) const { return or_blank(goods_type).value; }

  bool is_ruby(std::string_view product_id) const;

 private:
  friend singleton;
  cash_goods_manager();

  cash_goods_data or_blank(int goods_type) const;

  std::map<int, cash_goods_data> goods_;
};

}  // namespace qm::logic::shop
