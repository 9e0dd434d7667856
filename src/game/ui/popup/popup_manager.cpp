/*
 * Makes a popup at the first request for its id and keeps it in `live_` after it closes, hidden,
 * until `remove_item` takes it out, so a later `show` opens the same object.
 */
#include "game/ui/popup/popup_manager.hpp"

#include "game/common_lib/layer/layer_manager.hpp"

namespace qm::ui::popup {

bool popup_manager::show(popup_enums id, const popup_arg& arg) {
  if (!find(id)) {
    const auto made = popup_factory::make_popup(id);
    // Only a popup that the layer has accepted enters the map.
    if (!classic_layer_manager::getInstance().add_obj(layer_enum::LAYER_POPUP, made)) return false;
    live_[id] = {made};
  }
  find(id)->show(arg);
  return true;
}

bool popup_manager::is_show(popup_enums id) const {
  const auto window = find(id);
  return window && window->visible;
}

int popup_manager::showing_popup_count() const {
  return static_cast<int>(
      std::count_if(live_.begin(), live_.end(), [](const auto& each) { return each.second.window->is_blocking(); }));
}

}  // namespace qm::ui::popup
