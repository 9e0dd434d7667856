#include "game/common_lib/file_loader/request.hpp"

#include "game/logic/game/game_manager.hpp"
#include "game/logic/log/log.hpp"

namespace qm {

void call_guarded(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    const std::string message = std::string("onComplateLoad error : ") + error.what();
    logic::log::print_trace("file_loader", message);
    logic::game::game_manager::getInstance().dispatch_debug_msg(message);
  }
}

}  // namespace qm
