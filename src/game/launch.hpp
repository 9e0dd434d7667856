#pragma once

#include <string>
#include <vector>

namespace qm {

/// What a host has to know about a build mode before the game starts.
struct launch_mode {
  std::string name;
  /// The mode unpacks the resource archive into the cache directory; the others read the plain resource tree.
  bool unpacks_resources = false;
};

std::vector<launch_mode> launch_modes();

inline bool unpacks_resources(const std::string& mode) {
  for (const launch_mode& each : launch_modes()) {
    if (each.name == mode) return each.unpacks_resources;
  }
  return false;
}

/// Starts the game on the current runtime, in one of those modes. It runs until the runtime ends.
void launch(const std::string& mode);

}  // namespace qm
