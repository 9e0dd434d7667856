/*
 * Brings the game data up to a wanted version. It reads the version file, then downloads and
 * unpacks either the full archive or the numbered parts one after another, and complete() marks
 * the cache current, announces the end and writes the new version. step_ holds the load or timer
 * of the current step, and each new step takes its place.
 */
#include "game/update/data_update.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/ports/ports.hpp"
#include "engine/runtime/numbers.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/singleton.hpp"
#include "engine/runtime/timers.hpp"
#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/common_lib/hook/rules_hook.hpp"
#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/util/json_reader.hpp"

namespace qm {
namespace {

constexpr int MAX_RETRIES = 3;
constexpr double RETRY_DELAY_MS = 2000;
constexpr double VERSION_WRITE_DELAY_MS = 100;
constexpr std::uint32_t MAX_PARTS = 10;

struct cache_status : singleton<cache_status> {
  bool is_current = false;
};

std::string server_archive(std::string_view folder, std::string_view name) {
  // Folder "part" and name "7" give part/7.zip, or dev_part_ios/7.zip in a debug build on iOS.
  return fmt::format("{}{}{}/{}.zip", conf::is_debug() ? "dev_" : "", folder, enums::is_ios() ? "_ios" : "", name);
}

}  // namespace

void data_update::update() {
  server_version_ = RESOURCE_VERSION;
  all_filename_ = TEST_ALL_FILENAME;
  read_version([this] { current_version_ >= server_version_ ? complete() : load_all_files(); });
}

void data_update::update_from_server(std::uint32_t server_version, const std::string& archive_name) {
  server_version_ = server_version;
  all_filename_ = server_archive("all", archive_name);
  read_version([this] {
    // The comparison comes first because the difference is compared as unsigned: a server at 10
    // and a cache at 12 would otherwise wrap round and seem far behind. With a server at 20, a
    // cache at 10 takes parts 11 to 20, while one at 9 takes the full archive.
    const bool is_far_behind = current_version_ < server_version_ && server_version_ - current_version_ > MAX_PARTS;
    current_version_ == 0 || is_far_behind ? load_all_files() : load_next_part();
  });
}

void data_update::forget_version() { host_ports().files.remove_cache(VERSION_FILENAME); }

bool data_update::is_cache_current() { return !conf::is_mobile() || cache_status::getInstance().is_current; }

void data_update::set_cache_current() { cache_status::getInstance().is_current = true; }

void data_update::read_version(std::function<void()> on_read) {
  const auto take = [this, on_read](const std::string& text) {
    // With exceptions turned off, parse() returns a discarded value for bad text. A failed load is
    // passed in as empty text, so it takes the same path and on_read still runs.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    current_version_ = to_uint32(logic::util::json_reader(parsed)["version"].number());
    on_read();
  };
  step_ =
      file_loader::getInstance().load_json(conf::cdnurl() + VERSION_FILENAME, take, [take](const auto&) { take(""); });
}

void data_update::load_all_files() {
  const auto retry = [this](const std::string& url) {
    // Counting from 0, three failures are each followed by a wait and another try, and the fourth
    // is reported.
    if (++loaded_all_files_fail_count_ > MAX_RETRIES) return report_load_failure(url);
    step_ = delay(RETRY_DELAY_MS, [this] { load_all_files(); });
  };
  load_archive(
      all_filename_, [this] { complete(); }, retry);
}

void data_update::load_next_part() {
  if (current_version_ >= server_version_) return complete();
  // The count moves on before the download, but only in memory. The file is written in complete(),
  // so an update broken off halfway starts again from the old version.
  const std::string url = server_archive("part", std::to_string(++current_version_));
  // A part that cannot be loaded ends the chain, and the full archive is fetched instead.
  load_archive(
      url, [this] { load_next_part(); }, [this](const auto&) { load_all_files(); });
}

void data_update::load_archive(const std::string& url, std::function<void()> on_unpacked, fail_callback on_missing) {
  const auto unpack = [this, url, on_unpacked](bytes archive) {
    unzip_.uncompress(archive, [url, on_unpacked](bool is_complete) {
      // After a failed unpacking nothing continues the chain, so complete() is not reached and the
      // version is not written.
      if (is_complete) return on_unpacked();
      front_end::get().show_error("Could not unpack\n" + url + "\nIt is damaged, or this device is full.");
    });
    rules_hook::get().bus().dispatch(game_enum::EVENT_SET_LOADING_LEVEL, game_enum::LOADING_UNPACK);
  };
  step_ = file_loader::getInstance().load_obj(url, unpack, std::move(on_missing));
  rules_hook::get().bus().dispatch(game_enum::EVENT_SET_LOADING_LEVEL, game_enum::LOADING_DOWNLOAD);
}

void data_update::complete() {
  // Set before the event, so a listener that asks is_cache_current() already gets true.
  set_cache_current();
  rules_hook::get().bus().dispatch(game_enum::EVENT_COMPLETE_UPDATE_DATA);
  step_ = delay(VERSION_WRITE_DELAY_MS, [this] {
    // A failed write is only logged: the data is in place, but the next start still finds the old
    // version.
    if (host_ports().files.write_cache(VERSION_FILENAME, fmt::format(R"({{"version":{}}})", server_version_))) return;
    logic::log::print_trace("data_update", std::string("cannot write : ") + VERSION_FILENAME);
  });
}

}  // namespace qm
