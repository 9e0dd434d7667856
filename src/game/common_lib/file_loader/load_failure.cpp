/*
 * Decides what a failed load means from where its URL points and whether the cache is current.
 * `note_load_failure` logs the failure and marks damage; `report_load_failure` does that first,
 * then frees the screen and may show a message.
 */
#include "game/common_lib/file_loader/load_failure.hpp"

#include "game/conf.hpp"
#include "game/loading/loading_manager.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/log/log.hpp"
#include "game/update/data_update.hpp"

namespace qm {
namespace {

bool is_cached(const std::string& url) { return url.starts_with(conf::cdnurl()); }
bool is_unpacked(const std::string& url) { return is_cached(url) && conf::is_mobile(); }
/// Before the update has unpacked the cache, a file missing there is no sign of damage.
bool is_not_yet_unpacked(const std::string& url) { return is_cached(url) && !data_update::is_cache_current(); }

}  // namespace

void note_load_failure(const std::string& url) {
  logic::log::print_trace("file_loader", "missing or broken : " + url);
  // Only mobile builds count cached files as unpacked, so elsewhere a missing file leaves the
  // version alone.
  if (is_unpacked(url) && !is_not_yet_unpacked(url)) data_update::forget_version();
}

void report_load_failure(const std::string& url) {
  note_load_failure(url);
  loading_manager::getInstance().hide_circle();
  if (is_not_yet_unpacked(url)) return;
  // Cached files are named without the cache prefix, others by their whole URL.
  const std::string name = url.substr(is_cached(url) ? conf::cdnurl().size() : 0);
  front_end::get().show_error("Could not load\n" + name + (is_unpacked(url) ? "\nRestart the game to repair it." : ""));
}

}  // namespace qm
