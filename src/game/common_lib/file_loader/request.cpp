/*
 * Runs a callback and turns a `std::exception` into a log line made of the label's prefix and the
 * error's text.
 */
#include "game/common_lib/file_loader/request.hpp"

#include "game/common_lib/hook/rules_hook.hpp"
#include "game/logic/EventIDManager.hpp"
#include "game/logic/log/log.hpp"

namespace qm {

void call_guarded(const std::function<void()>& callback, const error_label& label) {
  try {
    callback();
  } catch (const std::exception& error) {
    const std::string message = std::string(label.prefix) + error.what();
    logic::log::print_trace(label.tag, message);
    // The label decides this: the default one does, a label without the flag only logs.
    if (label.is_also_on_screen) rules_hook::get().bus().dispatch(EventIDManager::DEBUG_TEXT, message);
  }
}

}  // namespace qm
