#pragma once

#include <filesystem>

#include "engine/ports/files.hpp"
#include "host/common/job_runner.hpp"

namespace qm {

/// The package and the cache directory on disk. The cache's URL is its absolute path.
class posix_files : public files_port {
 public:
  /// The archive is unpacked in a folder of `cache_root` that is named after its digest, so that a rebuilt package is
  /// unpacked afresh; the folders of other archives are removed. Without `unpacks_resources` the package's plain tree
  /// stands in for the cache and is never written to.
  posix_files(const std::filesystem::path& package, const std::filesystem::path& cache_root, bool unpacks_resources,
              job_runner& jobs);

  connection load(const std::string& url, std::function<void(std::optional<bytes>)> on_done,
                  std::function<void(load_progress)> on_progress = {}) override;
  std::optional<bytes> read_embedded(const std::string& name) override;
  bool write_cache(const std::string& relative_path, bytes_view content) override;
  void remove_cache(const std::string& relative_path) override;

  const std::filesystem::path& cache() const { return cache_; }
  std::filesystem::path path_of(const std::string& url) const { return package_ / url; }

 private:
  bool may_change(const std::filesystem::path& relative_path) const;

  std::filesystem::path package_;
  std::filesystem::path cache_;
  bool cache_is_writable_;
  job_runner& jobs_;
};

}  // namespace qm
