#pragma once

#include "game/stages/game/game_ui/ui_sprite.hpp"
#include "game/ui/tween/tween_number.hpp"

namespace qm::stages::game::game_ui {

/// An icon and an amount that counts up or down to each new balance.
class goods_counter : public sprite {
 public:
  goods_counter(std::string_view icon, point position, const rect& text_box, std::uint32_t color);

  /// At once.
  void reset(double amount);
  void set_value(double amount) { count_.set_value(amount); }
  point img_root_pos() const { return ui::get_root_pos(*this); }

 private:
  void write(double amount);

  ptr<text_field> txt_;
  ui::tween_number count_;
};

/// The currency bar, which follows the wallet while it is shown.
class stat : public ui_sprite {
 public:
  stat();

  /// Jumps to the wallet's amounts.
  void reset();
  void show() override;
  void hide() override;

  /// The top left of each icon, where a drop ends its flight.
  point gold_img_root_pos() const { return gold_->img_root_pos(); }
  point key_img_root_pos() const { return key_->img_root_pos(); }
  point ruby_img_root_pos() const { return ruby_->img_root_pos(); }

  rect local_bounds() const override { return background_->local_bounds(); }

 private:
  ptr<image> background_;
  ptr<goods_counter> gold_;
  ptr<goods_counter> key_;
  ptr<goods_counter> ruby_;
  connections listening_;
};

}  // namespace qm::stages::game::game_ui
