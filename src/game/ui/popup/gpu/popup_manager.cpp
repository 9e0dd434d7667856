/*
 * Finds the live popup of an id or makes one, puts it on its layer and hands it the argument. Its
 * entry in `live_` holds the popup together with the subscription to its end, whose handler
 * removes the entry, so the next request starts with a new object. The two box helpers only pack
 * their arguments and go through the same `show`.
 */
#include "game/ui/popup/gpu/popup_manager.hpp"

#include "game/common_lib/layer/layer_manager.hpp"
#include "game/ui/popup/gpu/popup_factory.hpp"

namespace qm::ui::popup::gpu {
namespace {

layer_enum layer_of(popup_enums id) {
  switch (id) {
    // The question to quit goes over every popup; a message that comes after it goes over it in turn.
    case popup_enums::POPUP_EXIT_GAME:
    case popup_enums::POPUP_COMMON: return layer_enum::LAYER_COMMON_POPUP;
    case popup_enums::POPUP_COMMON_CONFIRM: return layer_enum::LAYER_ERROR_POPUP;
    case popup_enums::POPUP_SHOP:
    case popup_enums::POPUP_MORE_GAMES:
    case popup_enums::POPUP_BUY_COMPLETE: return layer_enum::LAYER_POPUP_DEPTH1;
    default: return layer_enum::LAYER_POPUP;
  }
}

}  // namespace

bool popup_manager::show(popup_enums id, const popup_arg& arg) {
  auto window = find(id);
  const bool is_new = !window;
  if (is_new) {
    window = popup_factory::make_popup(id);
    if (!window) return false;
    // Entered and subscribed before the popup goes on its layer, since loading starts there and
    // the handler needs the entry to be in the map.
    live_[id] = {window, window->on(popup::EVENT_FINISHED, [this, id] { remove_item(id); })};
  }
  // Asked for again, the question to quit comes back over whatever has opened since.
  if (is_new || id == popup_enums::POPUP_EXIT_GAME) layer_manager::getInstance().add_obj(layer_of(id), window);
  // The answer is ignored: a popup that is still loading returns false, yet it has stored the
  // argument and will open with it.
  window->show(arg);
  return true;
}

void popup_manager::show_common_popup(std::string title, std::string message,
                                      std::vector<common_popup_btn_data> buttons) {
  show(popup_enums::POPUP_COMMON, common_popup_data{std::move(title), std::move(message), std::move(buttons)});
}

bool popup_manager::show_common_confirm_popup(std::string button_text, std::string message,
                                              std::function<void()> on_confirm) {
  return on_confirm && show(popup_enums::POPUP_COMMON_CONFIRM,
                            confirm_popup_arg{std::move(button_text), std::move(message), std::move(on_confirm)});
}

bool popup_manager::is_show(popup_enums id) const {
  const auto window = find(id);
  // A closing popup stays visible until its tween ends, so the tween has to be asked too.
  return window && window->visible && window->tween_state() != tween_enum::STATE_PLAYING_HIDE;
}

bool popup_manager::takes_touch(point position) const {
  return std::any_of(live_.begin(), live_.end(), [position](const auto& each) {
    popup& window = *each.second.window;
    return window.hit_test(window.global_to_local(position)) != nullptr;
  });
}

}  // namespace qm::ui::popup::gpu
