#pragma once

#include <span>
#include <string>
#include <string_view>

/// The build mode of this run. The settings of config/settings.json are the constants of "game/settings.hpp".
namespace qm::conf {

inline constexpr std::string_view MODE_LOCAL = "local";
inline constexpr std::string_view MODE_LOCAL_WEB = "local_web";
inline constexpr std::string_view MODE_LOCAL_MOBILE = "local_mobile";
inline constexpr std::string_view MODE_DEV = "dev";
inline constexpr std::string_view MODE_TOOL_LOCAL = "tool_local";
inline constexpr std::string_view MODE_TOOL_RELEASE = "tool_release";
inline constexpr std::string_view MODE_RELEASE = "release";
inline constexpr std::string_view MODE_RELEASE_WEB_FB = "release_web_fb";
inline constexpr std::string_view MODE_RELEASE_WEB_KG = "release_web_kg";
inline constexpr std::string_view MODE_RELEASE_WEB_NG = "release_web_ng";
inline constexpr std::string_view MODE_RELEASE_MOBILE = "release_mobile";

inline constexpr std::string_view DOMAIN_NAME_LOCAL = "", DOMAIN_NAME_DEV = "", DOMAIN_NAME_RELEASE = "qm/";
/// No server of these kinds has been set up.
inline constexpr std::string_view CDN_URL_RELEASE = "", CDN_URL_DATA = "";
inline constexpr std::string_view GCM_URL_LOCAL = "", GCM_URL_RELEASE = "";
inline constexpr std::string_view PAY_URL_LOCAL = "", PAY_URL_DEV = "", PAY_URL_RELEASE = "";

/// The servers that a build talks to.
struct server_set {
  std::string_view ip;
  /// The path of the game server's scripts.
  std::string_view domain_name;
  /// Push notifications.
  std::string_view gcm_url;
  std::string_view pay_url;
};

enum class portal { none, facebook, kongregate, newground };

struct build_mode {
  std::string_view name;
  bool is_debug = false;
  /// Compressed textures, enciphered tables and the resource update.
  bool is_mobile = false;
  bool is_web = false;
  bool is_tool_mode = false;
  portal site = portal::none;
  server_set servers;
};

std::span<const build_mode> modes();

/// Fixes the mode before the game starts; until then it is "release_mobile". Throws for an unknown name.
void set_version(std::string_view mode_name);
const build_mode& mode();

inline bool is_debug() { return mode().is_debug; }
inline bool is_mobile() { return mode().is_mobile; }
inline bool is_web() { return mode().is_web; }
inline bool is_tool_mode() { return mode().is_tool_mode; }
inline bool is_facebook() { return mode().site == portal::facebook; }
inline bool is_kongregate() { return mode().site == portal::kongregate; }
inline bool is_newground() { return mode().site == portal::newground; }

bool is_low_spec();
/// The application's version number.
const std::string& CURRENT_VERSION();

/// Prefixes what is unpacked or downloaded: the cache directory.
std::string cdnurl();
/// Prefixes what ships in the application package.
std::string baseurl();

inline std::string game_server_address() { return std::string(mode().servers.ip); }
inline std::string domain_name() { return std::string(mode().servers.domain_name); }
inline std::string gcm_url() { return std::string(mode().servers.gcm_url); }
inline std::string pay_url() { return std::string(mode().servers.pay_url); }

}  // namespace qm::conf
