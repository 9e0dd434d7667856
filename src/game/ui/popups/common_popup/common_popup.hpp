#pragma once

#include "game/ui/popup/gpu/popup.hpp"

namespace qm::ui::popups {

/// The message box: a title, a message and up to two buttons. With fewer than two, a tap beside it answers it.
class common_popup : public popup::gpu::popup_with<common_popup_data> {
 public:
  static constexpr double TXT_DESC_ONLY_POS_Y = 25, TXT_DESC_ONLY_POS_HEIGHT = 195;
  static constexpr double TXT_DESC_WITH_TITLE_POS_Y = 80, TXT_DESC_WITH_TITLE_POS_HEIGHT = 137;

  common_popup() : popup_with(ui::popup::gpu::NOTICE) {}

  bool hide(bool use_tween = true) override;

 private:
  void init_contents() override;
  void refresh() override;
  void refresh_buttons();
  void onHide() override;
  void touch_outside() override;
  /// It is the box that reports failures, so it makes do without its pictures.
  void on_load_failure(const std::string&) override;

  texture button_face_;
  ptr<text_field> txt_title_;
  ptr<text_field> txt_desc_;
  ptr<sprite> buttons_;
};

}  // namespace qm::ui::popups
