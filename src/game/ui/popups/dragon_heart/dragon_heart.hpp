#pragma once

#include "game/ui/popup/gpu/popup.hpp"
#include "game/ui/user_pic/user_pic.hpp"

namespace qm::ui::popups {

/// Shows the mercenary who has just been given a dragon's heart.
class dragon_heart : public popup::gpu::popup_with<mercenary_arg> {
 public:
  dragon_heart() : popup_with(ui::popup::gpu::DIALOG) {}

 private:
  void init_contents() override;
  void place_panel() override;
  void refresh() override;

  ptr<user_pic> user_pic_;
  ptr<text_field> txt_desc_;
};

}  // namespace qm::ui::popups
