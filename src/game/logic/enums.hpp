#pragma once

#include <string>
#include <string_view>

#include "game/settings.hpp"

/// Facts of the device: the size of the layout, the kind of system, and the accounts that go with it.
namespace qm::enums {

/// The layout is always in landscape, from 700 units high on a 4:3 screen down to 540 on a wide one.
struct screen_metrics {
  screen_metrics(int screen_width, int screen_height);

  /// The long and the short side, in pixels.
  double stage_width, stage_height;
  /// In design units.
  double height, width;
};

const screen_metrics& metrics();

inline double WIDTH() { return metrics().width; }
inline double HEIGHT() { return metrics().height; }
inline double PC_HEIGHT() { return HEIGHT(); }
inline double PC_WIDTH() { return PC_HEIGHT() * (metrics().stage_width / metrics().stage_height); }
inline double STAGE_WIDTH() { return metrics().stage_width; }
inline double STAGE_HEIGHT() { return metrics().stage_height; }
/// Screen pixels for each design unit.
inline double RESOLUTION_RATIO() { return STAGE_HEIGHT() / HEIGHT(); }
inline double RESOLUTION_RATIO_PC() { return RESOLUTION_RATIO(); }
inline double RESOLUTION_RATIO_NORMAL() { return STAGE_HEIGHT() / 500; }
double A_FRAME_SEC();

inline constexpr char IMG_BASE_PATH[] = "images/";
inline constexpr char SHARE_OBJECT_PATH[] = "/";
inline constexpr char UNIQUE_UID[] = "user";
inline constexpr char UNITY_ADS_ZONE_IOS[] = "rewardedVideoZone";
inline constexpr char UNITY_ADS_ZONE_ANDROID[] = "rewardedVideoZone";
inline constexpr bool IS_GUEST = false;
inline constexpr bool IS_VISIBLE_REVIEW_IOS = true;
inline constexpr double FPS_FAST = 72, FPS_NORMAL = 24, FPS_SLOW = 8, FPS_VERY_SLOW = 0.001;

/// The URL of a path below "images/" in the cache directory, and in the application package.
std::string cached_image(std::string_view path);
std::string packaged_image(std::string_view path);

bool is_ios();
bool is_android();
bool is_ipad();
bool is_ipad1();
bool is_iphone4_resolution();

/// Every device that is not an iOS one gets the Android value.
inline std::string by_platform(const char* ios, const char* android) { return is_ios() ? ios : android; }

inline std::string market_url() { return by_platform(settings::URL_APP_STORE, settings::URL_GOOGLE_PLAY); }
inline std::string UNITY_ADS_ID() { return by_platform(settings::UNITY_ADS_ID_IOS, settings::UNITY_ADS_ID_ANDROID); }
inline std::string UNITY_ADS_ZONE() { return by_platform(UNITY_ADS_ZONE_IOS, UNITY_ADS_ZONE_ANDROID); }
inline std::string CHARTBOOST_ID() { return by_platform("", settings::CHARTBOOST_ID_ANDROID); }
inline std::string CHARTBOOST_SIGNATURE() { return by_platform("", settings::CHARTBOOST_SIGNATURE_ANDROID); }
inline std::string ADCOLONY_ID() { return by_platform(settings::ADCOLONY_ID_IOS, settings::ADCOLONY_ID_ANDROID); }
inline std::string ADCOLONY_ZONE() { return by_platform(settings::ADCOLONY_ZONE_IOS, settings::ADCOLONY_ZONE_ANDROID); }
inline std::string IGAWORKS_APP_KEY() { return by_platform(settings::IGAWORKS_APP_KEY_IOS, ""); }
inline std::string IGAWORKS_HASH_KEY() { return by_platform(settings::IGAWORKS_HASH_KEY_IOS, ""); }

}  // namespace qm::enums
