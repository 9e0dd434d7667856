#pragma once

#include "game/ui/common/align_center_img_text.hpp"

namespace qm::ui::popups {

/// How one kind of the shop's amounts is written.
struct shop_label {
  const char* icon;
  double width = 130;
  double char_width = 16;
  double text_offset = 30;
  double size = 20;
};

ptr<align_center_img_text> init_shop_label(sprite& parent, const shop_label& kind, point place, std::string text);

/// What stands on one card of the shop: the amount, and the button that buys it.
class tab_item : public sprite {
 public:
  double earn() const { return earn_; }
  double cost() const { return cost_; }

 protected:
  tab_item(int goods_type, const shop_label& value, double earn, double cost);

  virtual void onClickBuy() = 0;

  int goods_type_;
  ptr<button> btn_buy_;

 private:
  double earn_, cost_;
};

/// Gold for gems. It sells the amount that it shows, however far the run has come since.
class tab_item_gold : public tab_item {
 public:
  explicit tab_item_gold(int goods_type);

 private:
  void onClickBuy() override;
};

/// Gems for real money.
class tab_item_ruby : public tab_item {
 public:
  explicit tab_item_ruby(int goods_type);

 private:
  void onClickBuy() override;
  void init_price(double left);
  void set_normal();
  void set_sale(double origin_price);
};

}  // namespace qm::ui::popups
