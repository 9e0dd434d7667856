#pragma once

#include "host/headless/headless_host.hpp"
#include "host/posix/temp_folder.hpp"

namespace qm::balance {

/// The rules of a new game on a package's tables, with no screens and with saves that are thrown away.
class new_game {
 public:
  /// Throws `std::runtime_error` when the package does not load.
  explicit new_game(const std::filesystem::path& package, std::uint64_t seed = 1);

  /// Leaves the game for that long and collects the offline gold.
  void stay_away(double seconds);

 private:
  temp_folder saves_;
  headless_host host_;
};

}  // namespace qm::balance
