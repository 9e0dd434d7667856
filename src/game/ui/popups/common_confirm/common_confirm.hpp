#pragma once

#include "game/ui/popup/gpu/popup.hpp"
#include "game/ui/util/gpu/text_button.hpp"

namespace qm::ui::popups {

/// Asks before something is done: one button does it, and the close button leaves it.
class common_confirm : public popup::gpu::popup_with<confirm_popup_arg> {
 public:
  common_confirm() : popup_with(ui::popup::gpu::DIALOG) {}

 private:
  void init_contents() override;
  void refresh() override;
  void on_click_confirm();

  ptr<text_field> txt_desc_;
  ptr<button> btn_close_;
  ptr<text_button> btn_confirm_;
};

}  // namespace qm::ui::popups
