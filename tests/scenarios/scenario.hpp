#pragma once

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/driver.hpp"
#include "drive/game_state.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {

/// The whole game on the shipped package, just launched on empty saves.
class scenario : public host_fixture {
 protected:
  explicit scenario(headless_options options = {}, const std::string& mode = "release_mobile")
      : host_fixture(on_shipped_package(std::move(options))), game(host, mode, printed) {}

  /// Lines of a `drive` script; one that fails ends the test.
  void play(const std::string& script) { game.play(script); }
  static nlohmann::json state() { return drive::game_state(); }
  /// What was asked for and not there, as "kind name".
  static std::vector<std::string> missed() {
    const nlohmann::json missing = state()["missing"];
    std::vector<std::string> all;
    for (const auto& [kind, names] : missing.items()) {
      for (const auto& [name, count] : names.items()) all.push_back(kind + " " + name);
    }
    return all;
  }

  std::ostringstream printed;
  drive::driver game;
};

}  // namespace qm::test
