#pragma once

#include "game/ui/popup/gpu/popup.hpp"

namespace qm::ui::popups {

/// Explains the letters of big numbers at the start of a new game. The intro tutorial follows it.
class digit_help : public popup::gpu::popup {
 public:
  digit_help() : popup(ui::popup::gpu::DIALOG) {}

  bool hide(bool use_tween = true) override;

 private:
  void init_contents() override;
  void onHide() override;
};

}  // namespace qm::ui::popups
