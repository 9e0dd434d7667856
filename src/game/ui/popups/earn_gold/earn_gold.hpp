#pragma once

#include "game/ui/popup/gpu/popup.hpp"

namespace qm::ui::popups {

/// Tells of the gold that was paid for the time away.
class earn_gold : public popup::gpu::popup_with<gold_arg> {
 public:
  earn_gold() : popup_with(ui::popup::gpu::NOTICE) {}

 private:
  void init_contents() override;
  void refresh() override;

  ptr<sprite> row_;
  ptr<text_field> txt_label_;
  ptr<text_field> txt_gold_;
};

}  // namespace qm::ui::popups
