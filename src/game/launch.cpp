/*
 * Copies the build modes for the host, and fixes the chosen one before mobile is created, so
 * start-up sees it.
 */
#include "game/launch.hpp"

#include "game/conf.hpp"
#include "game/mobile.hpp"

namespace qm {

std::vector<launch_mode> launch_modes() {
  std::vector<launch_mode> modes;
  for (const conf::build_mode& each : conf::modes()) modes.push_back({std::string(each.name), each.is_mobile});
  return modes;
}

void launch(const std::string& mode) {
  conf::set_version(mode);
  mobile::getInstance();
}

}  // namespace qm
