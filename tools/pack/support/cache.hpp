#pragma once

#include <atomic>
#include <functional>

#include "pack/support/files.hpp"

namespace qm::pack {

/// Remembers slow work by the hash of what went into it. Any number of threads, runs and checkouts may share a folder:
/// whoever asks for something that is being made waits for it.
class cache {
 public:
  /// The first input names the recipe and its revision. Raise that whenever the recipe's result changes.
  using inputs = std::vector<bytes_view>;

  explicit cache(fs::path folder) : folder_(std::move(folder)) {}

  /// "questmarch-pack" among the user's caches.
  static fs::path default_folder();

  bytes fetch(const inputs& key, const std::function<bytes()>& make);
  /// For a recipe with several results.
  std::vector<bytes> fetch_all(const inputs& key, const std::function<std::vector<bytes>()>& make);

  /// How many entries this object has had to make.
  int made() const { return made_; }
  /// Deletes what nobody has asked for in a month.
  void prune() const;

 private:
  fs::path folder_;
  std::atomic<int> made_ = 0;
};

}  // namespace qm::pack
