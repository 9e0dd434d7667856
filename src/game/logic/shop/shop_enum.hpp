/*
 * Names the shop's means of payment, purchase results and goods as plain enums, whose values
 * convert to int without a cast.
 */
#pragma once

namespace qm::logic::shop::shop_enum {

enum pay_type : int { PAY_TYPE_GOLD, PAY_TYPE_RUBY, PAY_TYPE_KEY, PAY_TYPE_CASH };

enum buy_result : int {
  BUY_FAIL_COST_SHORTAGE,
  BUY_FAIL_MAX,
  BUY_FAIL_LEVEL_SHORTAGE,
  BUY_FAIL_ALREADY_BUY,
  BUY_FAIL_NOT_EXIST,
  BUY_FAIL_ENABLE_LEVEL,
  BUY_FAIL_STRANGE_VALUE,
  BUY_OK = 99,
};

// The order matters: cash_goods_manager::is_ruby takes a cash product with a type up to TYPE_RUBY4
// for a gem pack, so other cash goods need a value above 3.
enum goods_type : int {
  TYPE_RUBY1,
  TYPE_RUBY2,
  TYPE_RUBY3,
  TYPE_RUBY4,
  TYPE_GOLD1 = 6,
  TYPE_GOLD2,
  TYPE_GOLD3,
  TYPE_GOLD4,
  TYPE_GOLD_TRAP = 20,
  TYPE_CANDY,
  TYPE_NONE = 9999,
};

// Reserved for a richer shop; no rule reads these yet.
enum label_type { LABEL_TYPE_NONE, LABEL_TYPE_SALE, LABEL_TYPE_HOT, LABEL_TYPE_BEST, LABEL_TYPE_BONUS };
enum promotion_type { PROMOTION_TYPE_ADD, PROMOTION_TYPE_SALE };
enum sale_unit { SALE_UNIT_PERCENT, SALE_UNIT_COUNT };
enum category { CATEGORY_ETC, CATEGORY_RUBY, CATEGORY_GOLD };
enum sell_type { SELL_TYPE_NORMAL, SELL_TYPE_LOCK, SELL_TYPE_NOT_SELL };

}  // namespace qm::logic::shop::shop_enum
