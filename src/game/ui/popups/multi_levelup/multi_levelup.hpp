#pragma once

#include <array>

#include "game/ui/common/btn_list_item.hpp"
#include "game/ui/popup/gpu/popup.hpp"

namespace qm::ui::popups {

/// Sells many levels of one mercenary at a press. Its prices follow the gold, which keeps coming in beside it.
class multi_levelup : public popup::gpu::popup_with<mercenary_arg> {
 public:
  static constexpr std::array STEPS{25, 50, 100, 250, 500, 1000};

  multi_levelup() : popup_with(ui::popup::gpu::SIDE_PANEL) {}

 private:
  void init() override;
  void init_contents() override;
  void refresh() override;
  void refresh_steps();
  void buy(int add_lv);

  std::array<ptr<btn_levelup>, STEPS.size()> btn_steps_;
};

}  // namespace qm::ui::popups
