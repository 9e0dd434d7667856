#pragma once

#include "game/ui/common/info_cost.hpp"

namespace qm::ui {

/// How the line above a price is written.
struct caption_look {
  std::uint32_t color = LEMON;
  double size = 20;
};

/// The action button of a row. It wears one face at a time, in the current language; only `set_offer` and `set_max`
/// also decide whether it is enabled.
class btn_list_item : public sprite {
 public:
  /// The tops of its two lines.
  static constexpr double UPPER_LINE = 9, LOWER_LINE = 38;
  static constexpr double HOLD_MS = 500;
  static constexpr double CAPTION_SIZE = 25;

  /// With `on_hold`, a press that lasts calls that in place of the click, and a short one counts wherever it lifts.
  explicit btn_list_item(callback on_click, callback on_hold = {});

  /// A word in the middle.
  void set_caption(std::string_view caption, double size = CAPTION_SIZE);
  /// A caption over a value, such as a countdown.
  void set_lines(std::string_view caption, std::string_view value);
  /// A caption over a price in real money, such as "$1.99".
  void set_price_tag(std::string_view caption, std::string_view tag);
  /// A caption over an amount.
  void set_price(std::string_view caption, const price& cost, const caption_look& look = {});
  /// The same, and enabled exactly when the player can pay.
  void set_offer(std::string_view caption, const price& cost, const caption_look& look = {});
  /// Nothing is left to buy.
  void set_max();

  bool enabled() const { return btn_ && btn_->enabled; }
  void set_enabled(bool is_enabled);

  rect local_bounds() const override { return btn_ ? btn_->local_bounds() : rect{}; }

 protected:
  /// Hides all that stands on the button, whatever a subclass has added included.
  void wipe();

 private:
  void put(text_field& field, std::string_view text);
  void put_upper(std::string_view caption, const caption_look& look);
  void follow_press(const touch& finger);

  callback on_click_;
  callback on_hold_;
  ptr<button> btn_;
  ptr<text_field> txt_caption_;
  ptr<text_field> txt_upper_;
  ptr<text_field> txt_value_;
  ptr<info_cost> info_cost_;
  connection touches_;
  connection hold_timer_;
  bool did_hold_ = false;
};

/// Buys levels of a mercenary: the damage they add, over their price.
class btn_levelup : public btn_list_item {
 public:
  using btn_list_item::btn_list_item;

  void set_info(int buff_type, double gain, const price& cost);

 private:
  ptr<info_buff> info_buff_ = add<info_buff>(12, UPPER_LINE);
};

}  // namespace qm::ui
