#pragma once

#include <map>

#include "host/headless/headless_host.hpp"
#include "host/posix/temp_folder.hpp"

namespace qm::fuzz {

/// One reader of outside bytes, with as much of the game around it as it needs. Only one may exist at a time.
class target {
 public:
  virtual ~target() = default;

  /// Sound inputs to start from.
  virtual std::vector<bytes> seeds() = 0;
  /// Any exception that comes out of it is a fault.
  virtual void feed(bytes_view input) = 0;

 protected:
  explicit target(headless_options options = {});

  /// Loads the tables and restores a new game, with no screens.
  void start_rules();
  bytes shipped(const std::string& relative_path) const;
  static void expect(bool holds, const char* what);

  temp_folder folder_;
  headless_host host_;
};

using target_maker = std::unique_ptr<target> (*)();
using target_list = std::map<std::string, target_maker>;

template <class Target>
std::unique_ptr<target> make() {
  return std::make_unique<Target>();
}

/// By name.
target_list all_targets();
target_list state_targets();
target_list file_targets();
target_list peer_targets();

}  // namespace qm::fuzz
