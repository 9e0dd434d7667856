/*
 * Works out the layout size from the screen and answers which kind of device this is. The metrics
 * are computed once, when the shared device_metrics is built, and are then reused by the size
 * helpers of the header. The platform tests are plain, case-sensitive searches in the device's own
 * strings.
 */
#include "game/logic/enums.hpp"

#include <algorithm>

#include "engine/runtime/runtime.hpp"
#include "game/conf.hpp"

namespace qm::enums {
namespace {

// Slides linearly between the two heights: an aspect of 1.557 is halfway and gives 620. The clamp
// keeps narrower and wider screens at 700 and 540.
double calc_static_height(double aspect) {
  constexpr double NARROW = 1.334, NARROW_HEIGHT = 700;
  constexpr double WIDE = 1.78, WIDE_HEIGHT = 540;
  const double t = (std::clamp(aspect, NARROW, WIDE) - NARROW) / (WIDE - NARROW);
  return NARROW_HEIGHT * (1 - t) + WIDE_HEIGHT * t;
}

struct device_metrics : singleton<device_metrics> {
  screen_metrics metrics{device().screen_width, device().screen_height};
};

bool os_has(std::string_view word) { return device().os.find(word) != std::string::npos; }

}  // namespace

// Each member uses the ones before it, so their order of declaration matters. A 2000 by 1000
// screen, held either way, gets a height of 540 and a width of 1080.
screen_metrics::screen_metrics(int screen_width, int screen_height)
    : stage_width(std::max(screen_width, screen_height)),
      stage_height(std::min(screen_width, screen_height)),
      height(calc_static_height(stage_width / stage_height)),
      width(stage_width / (stage_height / height)) {}

const screen_metrics& metrics() { return device_metrics::getInstance().metrics; }

double A_FRAME_SEC() { return 1 / FRAME_RATE; }

std::string cached_image(std::string_view path) { return conf::cdnurl().append(IMG_BASE_PATH).append(path); }

std::string packaged_image(std::string_view path) { return conf::baseurl().append(IMG_BASE_PATH).append(path); }

bool is_ios() { return device().manufacturer.find("iOS") != std::string::npos; }
bool is_android() { return os_has("Linux"); }
bool is_ipad() { return os_has("Pad"); }
bool is_ipad1() { return os_has("iPad1"); }

// Matches a 2:3 screen measured in portrait, such as 640 by 960; the same screen measured in
// landscape gives 1.5 and fails.
bool is_iphone4_resolution() {
  const double ratio = static_cast<double>(device().screen_width) / device().screen_height;
  return ratio >= 0.66 && ratio <= 0.67;
}

}  // namespace qm::enums
