#include "game/conf.hpp"

#include <stdexcept>

#include "engine/runtime/runtime.hpp"
#include "game/logic/enums.hpp"

namespace qm::conf {
namespace {

constexpr std::string_view DOMAIN_NAME_RELEASE = "qm/";

constexpr build_mode MODES[] = {
    {.name = MODE_LOCAL, .is_debug = true},
    {.name = MODE_LOCAL_WEB, .is_debug = true, .is_web = true},
    {.name = MODE_LOCAL_MOBILE, .is_debug = true, .is_mobile = true},
    {.name = MODE_DEV, .is_debug = true, .is_mobile = true},
    {.name = MODE_TOOL_LOCAL, .is_debug = true, .is_tool_mode = true},
    {.name = MODE_TOOL_RELEASE, .is_debug = true, .is_tool_mode = true, .domain_name = DOMAIN_NAME_RELEASE},
    {.name = MODE_RELEASE, .domain_name = DOMAIN_NAME_RELEASE},
    {.name = MODE_RELEASE_WEB_FB, .is_web = true, .site = portal::facebook, .domain_name = DOMAIN_NAME_RELEASE},
    {.name = MODE_RELEASE_WEB_KG, .is_web = true, .site = portal::kongregate, .domain_name = DOMAIN_NAME_RELEASE},
    {.name = MODE_RELEASE_WEB_NG, .is_web = true, .site = portal::newground, .domain_name = DOMAIN_NAME_RELEASE},
    {.name = MODE_RELEASE_MOBILE, .is_mobile = true, .domain_name = DOMAIN_NAME_RELEASE},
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

void set_version(std::string_view mode_name) { fixed_mode::getInstance().mode = &mode_named(mode_name); }

const build_mode& mode() { return *fixed_mode::getInstance().mode; }

bool is_low_spec() {
  const auto screen_is = [](int width, int height) {
    return device().screen_width == width && device().screen_height == height;
  };
  return screen_is(320, 640) || screen_is(640, 960) || enums::is_ipad1();
}

const std::string& CURRENT_VERSION() { return device().app_version; }

std::string cdnurl() { return device().cache_url + '/'; }

std::string baseurl() { return mode().site == portal::none ? "" : settings::CONTENT_SERVER; }

std::string game_server_address() { return settings::GAME_SERVER_ADDRESS; }

}  // namespace qm::conf
