#pragma once

#include "game/ui/popup/gpu/popup.hpp"
#include "game/ui/util/gpu/text_button.hpp"

namespace qm::ui::popups {

/// The message box: a title, a message and up to two buttons. With fewer than two, a tap beside it answers it.
class common_popup : public popup::gpu::popup_with<common_popup_data> {
 public:
  static constexpr rect DESC_ONLY_BOX{36, 25, 419, 195};
  static constexpr rect DESC_WITH_TITLE_BOX{36, 80, 419, 137};
  static constexpr double BUTTON_Y = 225;

  common_popup() : popup_with(ui::popup::gpu::NOTICE) {}

  bool hide(bool use_tween = true) override;

 private:
  void init_contents() override;
  void refresh() override;
  void refresh_buttons();
  void onHide() override;
  void touch_outside() override;
  /// It is the box that reports failures, so it makes do without its pictures.
  void on_load_failure(const std::string&) override { build(); }

  texture button_face_;
  ptr<text_field> txt_title_;
  ptr<text_field> txt_desc_;
  ptr<sprite> buttons_;
};

}  // namespace qm::ui::popups
