#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/ui/popup/popup.hpp"
#include "game/ui/popup/popup_registry.hpp"

namespace qm::ui::popup {

namespace popup_factory {

/// Every popup of this game belongs to the other display list.
inline ptr<popup> make_popup(popup_enums) { return nullptr; }

}  // namespace popup_factory

/// Opens the popups of the classic display list by id.
class popup_manager : public popup_registry<popup>, public singleton<popup_manager> {
 public:
  /// False for an id without a popup.
  bool show(popup_enums id, const popup_arg& arg = {});
  bool is_show(popup_enums id) const;
  /// Those that keep touches from the other display list.
  int showing_popup_count() const;

 private:
  friend singleton;
  popup_manager() = default;
};

}  // namespace qm::ui::popup
