/*
 * Turns the host's options into the facts the game sees, and finds the package of resources.
 */
#include "host/posix/device.hpp"

#include <cstdlib>

namespace qm {

namespace fs = std::filesystem;

device_facts describe_device(const device_options& options, const fs::path& cache) {
  device_facts facts{.language = options.language,
                     .app_version = QM_VERSION,
                     .screen_width = options.width,
                     .screen_height = options.height,
                     .cache_url = cache};
  // The game takes "Linux" in the system's name for Android and "iOS" in the maker's for iOS.
  switch (options.kind) {
    case device_kind::desktop: facts.os = facts.manufacturer = "Desktop"; break;
    case device_kind::android: facts.os = "Linux", facts.manufacturer = "Android"; break;
    case device_kind::ios: facts.os = "iPhone OS", facts.manufacturer = "iOS"; break;
  }
  return facts;
}

fs::path default_package() {
  // The variable wins over both other places, and its path is not checked here.
  if (const char* named = std::getenv("QM_PACKAGE")) return named;
  // Removes the program's name and its folder: /opt/qm/bin/questmarch gives /opt/qm, then
  // /opt/qm/share/questmarch is tried. Throws if the link cannot be read.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = prefix / "share/questmarch";
  return fs::is_directory(installed) ? installed : prefix / "package";
}

}  // namespace qm
