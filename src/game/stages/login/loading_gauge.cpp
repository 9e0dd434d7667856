/*
 * Fills a bar by the clock rather than by real progress: frames and loader reports all end in
 * step, which lets one through per interval. The reported level and percentage are only kept for
 * others to read. start connects the sources, and complete and hide drop them.
 */
#include "game/stages/login/loading_gauge.hpp"

#include "engine/display/display_tree.hpp"
#include "engine/runtime/timers.hpp"
#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/logic/game/game_manager.hpp"

namespace qm::stages {

loading_gauge::loading_gauge(const ptr<texture_atlas>& atlas) {
  add<image>(atlas->get_texture("frame"));
  gauge_ = add<gauge>(atlas->get_texture("gauge"), gauge::direction::horizontal);
  touchable = visible = false;
}

void loading_gauge::start() {
  visible = true;
  level_ = LEVEL_FILE_VERSION_REQ;
  set_loading_count(0);

  const auto on_level = [this](int reported) {
    // A level outside the enum is not stored, yet the report still counts as a nudge for the bar.
    if (reported >= LEVEL_FILE_VERSION_REQ && reported <= LEVEL_LOAD_DATA) level_ = static_cast<level>(reported);
    step();
  };
  const auto on_percent = [this](int percent) {
    percent_ = std::clamp(percent, 0, 100);
    step();
  };
  const auto on_progress = [on_percent](load_progress progress) {
    // An unknown total of 0 is skipped, which avoids dividing by it; 250 of 1000 bytes give 25.
    if (progress.bytes_total > 0) on_percent(static_cast<int>(100.0 * progress.bytes_loaded / progress.bytes_total));
  };
  auto& game = logic::game::game_manager::getInstance();
  listening_ = {
      display_tree::getInstance().on_frame([this] { step(); }), game.on(game_enum::EVENT_REFRESH, [this] { step(); }),
      game.on(game_enum::EVENT_SET_LOADING_LEVEL, on_level), game.on(game_enum::EVENT_SET_LOADING_PERCENT, on_percent),
      file_loader::getInstance().on(file_loader::EVENT_PROGRESS, on_progress)};
}

void loading_gauge::complete() {
  listening_.clear();
  set_loading_count(100);
}

void loading_gauge::hide() {
  listening_.clear();
  visible = false;
}

void loading_gauge::step() {
  // A count of 95 still passes, so the bar stops at 96 and leaves the rest to complete.
  if (loading_count_ > MAX_WAIT_COUNT || (last_step_ms_ && now_ms() - *last_step_ms_ < STEP_MS)) return;
  last_step_ms_ = now_ms();
  set_loading_count(loading_count_ + 1);
}

void loading_gauge::set_loading_count(int count) {
  loading_count_ = count;
  gauge_->ratio = count / 100.0;
}

}  // namespace qm::stages
