/*
 * Provides the clocks, the screen saver switch and the debug output through the standard library
 * and SDL.
 */
#include "host/desktop/desktop_system.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <ctime>

namespace qm {

using milliseconds = std::chrono::duration<double, std::milli>;

// Counted from `start_` on the steady clock, so changes to the system time do not move it.
double desktop_system::monotonic_ms() const { return milliseconds(std::chrono::steady_clock::now() - start_).count(); }

double desktop_system::wall_ms() const {
  return milliseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

double desktop_system::utc_offset_ms(double at_wall_ms) const {
  // The offset is that of the given moment, so daylight saving counts: 3600 seconds give 3600000.
  const auto moment = static_cast<std::time_t>(at_wall_ms / 1000);
  std::tm local{};
  return localtime_r(&moment, &local) ? 1000.0 * static_cast<double>(local.tm_gmtoff) : 0;
}

void desktop_system::set_keep_awake(bool keep_awake) {
  keep_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void desktop_system::write_debug_line(std::string_view line) { fmt::print(stderr, "{}\n", line); }

}  // namespace qm
