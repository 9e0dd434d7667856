#pragma once

#include <map>

#include "engine/display/display_object.hpp"
#include "game/logic/game/popup_enums.hpp"

namespace qm::ui::popup {

/// The live popups of one display list, at most one for each id.
template <class Popup>
class popup_registry {
 public:
  /// Starts the close; false when no popup of that id is live.
  bool hide(popup_enums id) {
    const auto found = find(id);
    if (found) found->hide();
    return found != nullptr;
  }

  /// Destroys a popup at once, without its close; false when none of that id is live.
  bool remove_item(popup_enums id) {
    auto removed = live_.extract(id);
    if (!removed) return false;
    removed.mapped().window->clear();
    discard(removed.mapped().window);
    return true;
  }

  /// Loading, open or closing.
  std::vector<popup_enums> live_ids() const {
    std::vector<popup_enums> ids;
    for (const auto& each : live_) ids.push_back(each.first);
    return ids;
  }

 protected:
  struct entry {
    ptr<Popup> window;
    connection finished;
  };

  ptr<Popup> find(popup_enums id) const {
    const auto found = live_.find(id);
    return found == live_.end() ? nullptr : found->second.window;
  }

  std::map<popup_enums, entry> live_;
};

}  // namespace qm::ui::popup
