#pragma once

#include <map>
#include <mutex>
#include <set>

#include "pack/support/cache.hpp"

namespace qm::pack {

/// Contents by path.
using file_set = std::map<std::string, bytes>;

struct problem {
  /// A source is named from the content folder.
  std::string file;
  std::string what;

  auto operator<=>(const problem&) const = default;
};

/// One run from sources to products. The stages plan jobs, which then run side by side; a job that fails is reported
/// and stops no other, so one run lists everything that is wrong.
class pipeline {
 public:
  pipeline(const fs::path& content, const fs::path& cache_folder);

  const fs::path& content() const { return content_; }
  cache& store() { return store_; }

  /// Jobs start in the order of planning. What one throws is reported against `source`, unless it names a file itself.
  void plan(fs::path source, std::function<void()> job);
  void run();
  /// Runs `job` now, reporting what it throws in the same way.
  void attempt(const fs::path& source, const std::function<void()>& job);

  void deliver(const std::string& path, bytes product);
  void report(const fs::path& file, const std::string& what);

  const file_set& products() const { return products_; }
  const std::set<problem>& problems() const { return problems_; }

 private:
  fs::path content_;
  cache store_;
  std::vector<std::pair<fs::path, std::function<void()>>> jobs_;
  std::mutex results_mutex_;
  file_set products_;
  std::set<problem> problems_;
};

}  // namespace qm::pack
