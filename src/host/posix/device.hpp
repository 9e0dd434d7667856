#pragma once

#include <filesystem>

#include "engine/runtime/system.hpp"

namespace qm {

enum class device_kind { desktop, android, ios };

/// The device that a host presents to the game, and where its files lie.
struct device_options {
  int width = 1280;
  int height = 720;
  device_kind kind = device_kind::desktop;
  std::string language = "en";
  std::filesystem::path package;
  /// Holds the saves.
  std::filesystem::path data_dir;
  /// When empty, "cache" in the data folder.
  std::filesystem::path cache_dir;
  /// False for the build modes that read the package's plain tree in place of the cache directory.
  bool unpacks_resources = true;
};

device_facts describe_device(const device_options& options, const std::filesystem::path& cache);

/// Beside the running program's own folder: "share/questmarch" when it is installed, else the build's "package".
/// `QM_PACKAGE` may name another.
std::filesystem::path default_package();

}  // namespace qm
