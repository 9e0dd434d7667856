#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/ui/popup/gpu/popup.hpp"
#include "game/ui/popup/popup_registry.hpp"

namespace qm::ui::popup::gpu {

/// Opens popups by id. A popup is built when it is asked for and destroyed when it has closed; a request for one that
/// is live goes to that one.
class popup_manager : public popup_registry<popup>, public singleton<popup_manager> {
 public:
  /// False only for an unknown id.
  bool show(popup_enums id, const popup_arg& arg = {});
  /// The message box, with at most two buttons.
  void show_common_popup(std::string title, std::string message, std::vector<common_popup_btn_data> buttons = {});
  /// The confirm box; false without a callback.
  bool show_common_confirm_popup(std::string button_text, std::string message, std::function<void()> on_confirm);

  /// Neither loading nor closing.
  bool is_show(popup_enums id) const;
  /// Whether some popup would take a touch at that screen position.
  bool takes_touch(point position) const;

 private:
  friend singleton;
  popup_manager() = default;
};

}  // namespace qm::ui::popup::gpu
