#pragma once

#include "game/ui/popup/gpu/popup.hpp"

namespace qm::ui::popups {

/// The answer to the back key: asks whether to quit.
class exit_game : public popup::gpu::popup {
 public:
  exit_game() : popup(ui::popup::gpu::DIALOG) {}

 private:
  void init_contents() override;
  void on_click_yes();
};

}  // namespace qm::ui::popups
