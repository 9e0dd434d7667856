/*
 * Holds the table of build modes and the choice for this run, which the inline queries of the
 * header read through mode(). Choosing a mode points fixed_mode at a row of the constant table, so
 * references from mode() stay valid after a later choice. Values already copied out, such as a
 * URL, do not follow such a choice.
 */
#include "game/conf.hpp"

#include <stdexcept>

#include "engine/runtime/runtime.hpp"
#include "game/logic/enums.hpp"

namespace qm::conf {
namespace {

constexpr server_set LOCAL{settings::GAME_SERVER_ADDRESS, DOMAIN_NAME_LOCAL, GCM_URL_LOCAL, PAY_URL_LOCAL};
constexpr server_set DEV{settings::GAME_SERVER_ADDRESS, DOMAIN_NAME_DEV, GCM_URL_LOCAL, PAY_URL_DEV};
constexpr server_set RELEASE{settings::GAME_SERVER_ADDRESS, DOMAIN_NAME_RELEASE, GCM_URL_RELEASE, PAY_URL_RELEASE};

// A flag left out is false and a site left out is portal::none. Names must differ, because
// mode_named returns the first match.
constexpr build_mode MODES[] = {
    {.name = MODE_LOCAL, .is_debug = true, .servers = LOCAL},
    {.name = MODE_LOCAL_WEB, .is_debug = true, .is_web = true, .servers = LOCAL},
    {.name = MODE_LOCAL_MOBILE, .is_debug = true, .is_mobile = true, .servers = LOCAL},
    {.name = MODE_DEV, .is_debug = true, .is_mobile = true, .servers = DEV},
    {.name = MODE_TOOL_LOCAL, .is_debug = true, .is_tool_mode = true, .servers = LOCAL},
    {.name = MODE_TOOL_RELEASE, .is_debug = true, .is_tool_mode = true, .servers = RELEASE},
    {.name = MODE_RELEASE, .servers = RELEASE},
    {.name = MODE_RELEASE_WEB_FB, .is_web = true, .site = portal::facebook, .servers = RELEASE},
    {.name = MODE_RELEASE_WEB_KG, .is_web = true, .site = portal::kongregate, .servers = RELEASE},
    {.name = MODE_RELEASE_WEB_NG, .is_web = true, .site = portal::newground, .servers = RELEASE},
    {.name = MODE_RELEASE_MOBILE, .is_mobile = true, .servers = RELEASE},
};

const build_mode& mode_named(std::string_view name) {
  for (const build_mode& each : MODES) {
    if (each.name == name) return each;
  }
  throw std::invalid_argument("unknown build mode \"" + std::string(name) + '"');
}

struct fixed_mode : singleton<fixed_mode> {
  const build_mode* mode = &mode_named(MODE_RELEASE_MOBILE);
};

}  // namespace

std::span<const build_mode> modes() { return MODES; }

// An unknown name throws before the assignment, so the former mode stays in force.
void set_version(std::string_view mode_name) { fixed_mode::getInstance().mode = &mode_named(mode_name); }

const build_mode& mode() { return *fixed_mode::getInstance().mode; }

bool is_low_spec() {
  const auto screen_is = [](int width, int height) {
    return device().screen_width == width && device().screen_height == height;
  };
  // Compares exact sizes in one orientation: 640 by 960 matches, 960 by 640 does not.
  return screen_is(320, 640) || screen_is(640, 960) || enums::is_ipad1();
}

const std::string& CURRENT_VERSION() { return device().app_version; }

std::string cdnurl() { return device().cache_url + '/'; }

// Depends on the portal, not on is_web: "local_web" has no portal and gets the empty prefix.
std::string baseurl() { return mode().site == portal::none ? "" : settings::CONTENT_SERVER; }

}  // namespace qm::conf
