#include "game/common_lib/file_loader/load_failure.hpp"

#include "game/conf.hpp"
#include "game/loading/loading_manager.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/log/log.hpp"
#include "game/update/data_update.hpp"

namespace qm {

void report_load_failure(const std::string& url) {
  logic::log::print_trace("file_loader", "onFailLoad : " + url);
  loading_manager::getInstance().hide_circle();

  const std::string cache = conf::cdnurl();
  const bool is_cached = url.starts_with(cache);
  std::string message = "Could not load\n" + url.substr(is_cached ? cache.size() : 0);
  if (is_cached && conf::is_mobile()) {
    data_update::forget_version();
    message += "\nRestart the game to repair it.";
  }
  front_end::get().show_error(message);
}

}  // namespace qm
