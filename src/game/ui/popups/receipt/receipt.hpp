#pragma once

#include "game/logic/lang/lang_enum.hpp"
#include "game/ui/common/align_center_img_text.hpp"
#include "game/ui/popup/gpu/popup.hpp"

namespace qm::ui::popups {

/// The face of a notice that confirms what the player has just been paid.
class receipt : public sprite {
 public:
  receipt(const ptr<texture_atlas>& atlas, callback on_confirm);

  void set_title(lang_enum::text_key title);
  /// In gold or in gems.
  void set_amount(int pay_type, double amount, lang_enum::text_key description);

 private:
  ptr<text_field> txt_title_;
  ptr<align_center_img_text> earn_info_;
  ptr<text_field> txt_desc_;
};

template <class Arg>
class receipt_notice : public popup::gpu::popup_with<Arg> {
 public:
  receipt_notice() : ui::popup::gpu::popup_with<Arg>(ui::popup::gpu::NOTICE) {}

 protected:
  ptr<receipt> receipt_;

 private:
  void init_contents() override {
    receipt_ = this->group().template add<receipt>(this->atlas(), this->closing_click());
  }
};

/// After a purchase in the shop.
class buy_complete : public receipt_notice<pay_value_arg> {
  void refresh() override;
};

/// After an achievement was claimed.
class take_reward : public receipt_notice<pay_value_arg> {
  void refresh() override;
};

/// After a video that pays gold.
class show_ad_complete : public receipt_notice<ad_reward_arg> {
  void refresh() override;
};

}  // namespace qm::ui::popups
