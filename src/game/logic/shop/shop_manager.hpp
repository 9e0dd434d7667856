#pragma once

#include <string>

#include "engine/render/texture.hpp"
#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/logic/shop/shop_enum.hpp"

namespace qm::logic::shop {

/// Sells gold for gems, and gems and the one-time goods for real money.
class shop_manager : public event_dispatcher, public singleton<shop_manager> {
 public:
  /// Requests to the store; the first carries the product id.
  static constexpr event<std::string> EVENT_BUY_CASH_ITEM{"event_buy_cash_item"};
  static constexpr event<> EVENT_RESTORE{"event_restore"};

  /// True when the request went out; the store's answer comes through `buy_cash_item_complete`.
  bool buy_cash_item(int goods_type);
  /// Credits a purchase; one that comes before the saved game is restored waits for the restore. False for an unknown
  /// product or one that is already owned.
  bool buy_cash_item_complete(std::string_view product_id);
  void dispatch_restore() { dispatch(EVENT_RESTORE); }

  /// The gold of a gold pack at the current stage, and its price in gems; 0 for other goods.
  double calc_earn_gold(int goods_type) const;
  double get_gold_pack_cost(int goods_type) const;
  /// Sells a gold pack for the gold that the player was shown. False when the gems are short.
  bool buy_gold_pack(int goods_type, double gold);

  /// Empty for real money.
  texture get_cost_texture(int pay_type) const;

  void show_gold_shortage_popup();
  void show_key_shortage_popup();
  void show_ruby_shortage_popup();
  void show_buy_complete_popup(int pay_type, double value);

 private:
  friend singleton;
  shop_manager() = default;
};

}  // namespace qm::logic::shop
