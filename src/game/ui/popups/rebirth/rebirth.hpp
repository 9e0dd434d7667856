#pragma once

#include "game/ui/popup/gpu/popup.hpp"
#include "game/ui/popups/rebirth/rebirth_key_info.hpp"

namespace qm::ui::popups {

/// Offers the three ways to resurrect. It shows the stage at which it was opened; only the gold follows the field.
class rebirth : public popup::gpu::popup {
 public:
  rebirth() : popup(ui::popup::gpu::SIDE_PANEL) {}

 private:
  void init() override;
  void init_contents() override;
  void init_buttons();
  ptr<button> init_way(const char* face, double left, std::function<bool()> resurrect);
  void refresh() override;
  void check_enable();
  void refresh_btn_rebirth_with_gold();

  ptr<text_field> txt_not_enable_;
  ptr<rebirth_key_info> key_info_;
  std::vector<ptr<button>> btn_ways_;
  ptr<text_field> txt_gold_;
};

}  // namespace qm::ui::popups
