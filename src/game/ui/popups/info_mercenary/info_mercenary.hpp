#pragma once

#include "game/ui/popup/gpu/popup.hpp"
#include "game/ui/user_pic/user_pic.hpp"

namespace qm::ui::popups {

/// A mercenary's card, laid on the field beside the tabs. A touch puts it away.
class info_mercenary : public popup::gpu::popup_with<mercenary_arg> {
 public:
  info_mercenary()
      : popup_with({.need_bg = false, .opening = ui::popup::gpu::transition::fade, .restarts_on_show = false}) {}

 private:
  void init() override;
  void init_contents() override;
  void place_panel() override;
  void refresh() override;
  /// False when there is no such mercenary.
  bool set_info();

  ptr<text_field> txt_name_;
  ptr<text_field> txt_desc_;
  ptr<user_pic> user_pic_;
  std::optional<int> pictured_index_;
};

}  // namespace qm::ui::popups
