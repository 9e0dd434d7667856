#pragma once

#include <string>

#include "engine/runtime/event.hpp"

/// The vocabulary of the game bus, which is `game_manager`, and the measures of the play region.
namespace qm::game_enum {

enum ad_kind { AD_TYPE_UNITY_ADS, AD_TYPE_ADCOLONY };
enum ad_reward_kind { AD_REWARD_NONE = -1, AD_REWARD_GOLD, AD_REWARD_ITEM_TYPE1, AD_REWARD_ITEM_TYPE2 };

/// What the login screen's gauge is waiting for.
enum loading_level { LOADING_DOWNLOAD = 1, LOADING_UNPACK = 2, LOADING_AFTER_LOGIN = 6 };

struct ad_request {
  bool need_reward = false;
  int ad_type = AD_TYPE_UNITY_ADS;
  int reward_type = AD_REWARD_NONE;
};

struct phone_noti {
  std::string title;
  std::string msg;
  int sec = 0;
};

struct tracked_event {
  std::string category;
  std::string action;
  std::string label;
  int value = -1;
};

struct page_view {
  std::string path;
  std::string title;
};

/// A lost time battle begins the stage again: at once for true, else after a second.
inline constexpr event<bool> EVENT_START{"event_start"};
/// Milliseconds.
inline constexpr event<int> EVENT_VIBRATE{"event_vibrate"};
/// The URL.
inline constexpr event<std::string> EVENT_SHOW_WEBPAGE{"event_show_webpage"};
/// The mercenary's index.
inline constexpr event<int> EVENT_PLAY_LEVELUP_EFFECT{"event_play_levelup_effect"};
inline constexpr event<ad_request> EVENT_SHOW_ADS{"event_show_ads"};
inline constexpr event<phone_noti> EVENT_PHONE_NOTI{"event_phone_noti"};
inline constexpr event<int> EVENT_SET_LOADING_LEVEL{"event_set_loading_level"};
inline constexpr event<int> EVENT_SET_LOADING_PERCENT{"event_set_loading_percent"};
inline constexpr event<tracked_event> EVENT_TRACK_EVENT{"event_track_event"};
inline constexpr event<page_view> EVENT_TRACK_PAGE_VIEW{"event_track_page_view"};

inline constexpr event<> EVENT_RESUME{"event_resume"};
inline constexpr event<> EVENT_PAUSE{"event_pause"};
inline constexpr event<> EVENT_TOUCH_BACK_BTN{"event_touch_back_btn"};
inline constexpr event<> EVENT_DEACTIVATE{"event_deactivate"};
inline constexpr event<> EVENT_PLAY_BGM{"event_play_bgm"};
inline constexpr event<> EVENT_STOP_BGM{"event_stop_bgm"};
inline constexpr event<> EVENT_EXIT_GAME{"event_exit_game"};
inline constexpr event<> EVENT_PHONE_NOTI_CANCEL{"event_phone_noti_cancel"};
inline constexpr event<> EVENT_COMPLETE_LOGIN{"event_complete_login"};
inline constexpr event<> EVENT_HIDE_COMMON_POPUP{"event_hide_common_popup"};
inline constexpr event<> EVENT_REFRESH{"event_refresh"};
inline constexpr event<> EVENT_UPDATE_DATA{"event_update_data"};
inline constexpr event<> EVENT_COMPLETE_UPDATE_DATA{"event_complete_update_data"};
inline constexpr event<> EVENT_REBIRTH{"event_rebirth"};
inline constexpr event<> EVENT_RESET{"event_reset"};
inline constexpr event<> EVENT_BIG_BOSS_RETRY{"event_big_boss_retry"};
inline constexpr event<> EVENT_BIG_BOSS_RETREAT{"event_big_boss_retreat"};
inline constexpr event<> EVENT_REFRESH_PLAY_BIG_BOSS_BTN{"event_refresh_play_big_boss_btn"};
inline constexpr event<> EVENT_REFRESH_AD_COOLTIME{"event_refresh_ad_cooltime"};
inline constexpr event<> EVENT_REFRESH_POSITION{"event_refresh_position"};
inline constexpr event<> EVENT_ACHIEVEMENT_SHOW{"event_achievement_show"};
inline constexpr event<> EVENT_ACHIEVEMENT_HIDE{"event_achievement_hide"};
inline constexpr event<> EVENT_SKILL_SHOW{"event_skill_show"};
inline constexpr event<> EVENT_SKILL_HIDE{"event_skill_hide"};
inline constexpr event<> EVENT_TOTURIAL_START{"event_tutorial_start"};
inline constexpr event<> EVENT_TOTURIAL_END{"event_tutorial_end"};

/// The top of the tab panels.
inline constexpr double POPUP_Y = 69;
/// The controller panel covers what lies to the left of this.
inline constexpr double PLAY_REGION_LEFT = 480;
inline constexpr double PLAY_REGION_TOP = 0;
inline constexpr int FINAL_STAGE = 1000;

/// How far the play region is shifted: 0 while the controller panel is open, `-PLAY_REGION_LEFT` while it is closed.
double PLAY_REGION_OFFSET();
void set_play_region_offset(double offset);

/// "mile" or "miles", to follow that number.
std::string distance_unit(int distance);

}  // namespace qm::game_enum
