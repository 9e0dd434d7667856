#pragma once

#include "game/logic/lang/lang_enum.hpp"
#include "game/ui/popup/gpu/popup.hpp"
#include "game/ui/util/gpu/text_button.hpp"

namespace qm::ui::popups {

/// Switches the language at a press, and stays open to show the result.
class select_language : public popup::gpu::popup {
 public:
  static constexpr std::uint32_t TXT_COLOR_NORMAL = 0xFFFF00, TXT_COLOR_DISABLED = 0x676767;

  select_language() : popup(ui::popup::gpu::SIDE_PANEL) {}

 private:
  void init() override;
  void init_contents() override;
  void refresh() override;
  void refresh_texts();

  ptr<text_field> txt_title_;
  std::map<lang_enum::language, ptr<text_button>> buttons_;
};

}  // namespace qm::ui::popups
