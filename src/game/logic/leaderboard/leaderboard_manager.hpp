#pragma once

#include <string>

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/settings.hpp"

namespace qm::logic::leaderboard {

/// The ids of the boards on the running platform.
namespace leaderboard_enum {
inline constexpr const char* ID_STAGE_LV_IOS = settings::LEADERBOARD_STAGE_IOS;
inline constexpr const char* ID_HERO_LV_IOS = settings::LEADERBOARD_HERO_IOS;
inline constexpr const char* ID_STAGE_LV_ANDROID = settings::LEADERBOARD_STAGE_ANDROID;
inline constexpr const char* ID_HERO_LV_ANDROID = settings::LEADERBOARD_HERO_ANDROID;
inline constexpr const char* ID_STAGE_LV_KONGREGATE = "Stage Lv";
inline constexpr const char* ID_HERO_LV_KONGREGATE = "Hero Lv";

std::string ID_STAGE_LV();
std::string ID_HERO_LV();
}  // namespace leaderboard_enum

struct leaderboard_record {
  std::string id;
  int value = 0;
};

/// Turns the game's requests to the leaderboards into events for the native handler.
class leaderboard_manager : public event_dispatcher, public singleton<leaderboard_manager> {
 public:
  static constexpr event<leaderboard_record> EVENT_RECORD{"event_record"};
  /// Carries the board's id.
  static constexpr event<std::string> EVENT_SHOW{"event_show"};

  /// Send the current value, improved or not; false for one below 1.
  bool record_stage_level();
  bool record_hero_level();
  void dispatch_show(const std::string& id) { dispatch(EVENT_SHOW, id); }

 private:
  friend singleton;
  leaderboard_manager() = default;

  bool record(std::string id, int value);
};

}  // namespace qm::logic::leaderboard
