/*
 * Gathers what the game is doing into plain values and JSON, without changing anything in it. The
 * small functions for the screen, stage and popups serve the bot and the driver directly, and
 * game_state() joins them with the wallet, the texts and the object counts for the "state"
 * command. Everything is read from the singletons at the moment of the call, so results go stale
 * as soon as frames run.
 */
#include "drive/game_state.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/display/display_tree.hpp"
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/tutorial/ui/tutorial.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"
#include "host/common/visible_texts.hpp"

namespace qm::drive {
namespace {

using nlohmann::json;

/// By mercenary index, up to the last one hired.
std::vector<int> levels() {
  std::vector<int> all;
  for (const auto& [index, mercenary] : logic::levelup::levelup_info_manager::getInstance().data()) {
    if (index < 0 || mercenary.lv() == 0) continue;
    // Pads the indexes passed over with 0, so that a position in the result is the mercenary's
    // index. Levels 5 at index 0 and 2 at index 3 give 5, 0, 0, 2. This relies on ascending
    // indexes, as a lower one later would cut the list short.
    all.resize(index);
    all.push_back(mercenary.lv());
  }
  return all;
}

json texts() {
  // Turns pixels into design units, the measure that scripts use, to one decimal: 100 pixels at 3
  // to the unit give 33.3.
  const auto units = [](double pixels) {
    return std::round(pixels / display_tree::getInstance().pixels_per_unit * 10) / 10;
  };
  // Starts as an array, so that a screen without text gives [] and not null.
  json all = json::array();
  for (const visible_text& each : visible_texts()) {
    all.push_back({{"text", each.field->text()},
                   {"x", units(each.bounds.x)},
                   {"y", units(each.bounds.y)},
                   {"width", units(each.bounds.width)},
                   {"height", units(each.bounds.height)},
                   {"size", units(each.size)},
                   {"missing_glyphs", each.field->missing_glyphs()}});
  }
  return all;
}

json live_objects() {
  // One census serves all five counts, so they describe the same moment.
  const census live = take_census();
  return {{"display_objects", live.display_objects},
          {"textures", live.textures},
          {"listeners", live.listeners},
          {"tweens", live.tweens},
          {"timers", live.timers}};
}

/// By kind, how often each missing name was asked for.
json missing() {
  json all = json::object();
  for (const miss_kind kind : MISS_KINDS) all[std::string(name_of(kind))] = misses(kind);
  return all;
}

json tutorial_step() {
  const auto& tutorial = tutorial_manager::getInstance();
  // Null when no tutorial plays, which keeps that apart from any real step.
  return tutorial.is_playing() ? json(tutorial.current_step()) : json();
}

/// The points that the tutorial's hands tap.
json tutorial_hands() {
  json hands = json::array();
  if (const tutorial* shown = tutorial_manager::getInstance().display()) {
    // Left in design units, so the points can go straight into a tap command.
    for (const point tapped : shown->tapped_points()) hands.push_back({tapped.x, tapped.y});
  }
  return hands;
}

}  // namespace

int current_screen() { return static_cast<int>(stage_manager::getInstance().current_stage_id()); }

int current_stage() { return logic::stage_data::stage_data_manager::getInstance().current_stage(); }

std::vector<int> open_popups() {
  const auto& popups = ui::popup::gpu::popup_manager::getInstance();
  std::vector<int> open;
  for (const popup_enums id : popups.live_ids()) {
    // A live popup need not be showing, and one that is not does not count as open.
    if (popups.is_show(id)) open.push_back(static_cast<int>(id));
  }
  return open;
}

json game_state() {
  const auto& user = logic::user::user_data::getInstance();
  // nlohmann makes an object of a list of pairs that start with strings, and its default type
  // sorts the keys, so the printed order differs from this one.
  return {{"screen", current_screen()},
          {"popups", open_popups()},
          {"tutorial_step", tutorial_step()},
          {"tutorial_hands", tutorial_hands()},
          {"stage", current_stage()},
          {"gold", user.gold()},
          {"gold_total", user.gold_total()},
          {"ruby", user.ruby()},
          {"key", user.key()},
          {"dps", user.dps()},
          {"touch_damage", user.touch_damage()},
          {"levels", levels()},
          {"texts", texts()},
          {"live", live_objects()},
          {"missing", missing()}};
}

}  // namespace qm::drive
