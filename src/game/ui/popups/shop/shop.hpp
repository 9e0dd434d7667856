#pragma once

#include "game/ui/common/align_center_img_text.hpp"
#include "game/ui/popup/gpu/popup.hpp"

namespace qm::ui::popups {

/// Sells gold for gems on its upper shelf, and gems for real money on the lower.
class shop : public popup::gpu::popup {
 public:
  shop()
      : popup(
            {.bg_alpha = 1, .opening = ui::popup::gpu::transition::fade, .restarts_on_show = false, .has_wall = true}) {
  }

 private:
  void init() override;
  void init_contents() override;
  void refresh() override;
  void refresh_ruby();

  ptr<align_center_img_text> info_my_ruby_;
};

}  // namespace qm::ui::popups
