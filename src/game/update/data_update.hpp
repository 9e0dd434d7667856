#pragma once

#include <cstdint>

#include "game/common_lib/file_loader/load_failure.hpp"
#include "game/update/util_unzip.hpp"

namespace qm {

/// Brings the cache directory up to the resource version of this build, and then sends `EVENT_COMPLETE_UPDATE_DATA`.
class data_update {
 public:
  static constexpr char VERSION_FILENAME[] = "version/version.json";
  static constexpr char TEST_ALL_FILENAME[] = "resource.zip";
  static constexpr std::uint32_t RESOURCE_VERSION = 50;

  /// From the archive of the application package.
  void update();
  /// From a server's archives: one for each missing version when those are few, else the whole one of that name.
  void update_from_server(std::uint32_t server_version, const std::string& archive_name);

  /// Has the next start unpack everything again.
  static void forget_version();
  /// Whether the cache directory is known to hold this build's resources in this run. Until it is, nothing is read
  /// from it, and a file that is not there is only not unpacked yet.
  static bool is_cache_current();
  /// Said at the end of the update, or where the cache is a tree that needs no unpacking.
  static void set_cache_current();

 private:
  void read_version(std::function<void()> on_read);
  void load_all_files();
  void load_next_part();
  void load_archive(const std::string& url, std::function<void()> on_unpacked, fail_callback on_missing);
  void complete();

  util_unzip unzip_;
  std::uint32_t current_version_ = 0;
  std::uint32_t server_version_ = 0;
  std::string all_filename_;
  int loaded_all_files_fail_count_ = 0;
  connection step_;
};

}  // namespace qm
