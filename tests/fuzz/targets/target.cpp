/*
 * Builds the host that a target runs on, brings the rules up on it without screens, and joins the
 * lists of targets into one.
 */
#include "fuzz/targets/target.hpp"

#include "game/conf.hpp"
#include "game/logic/game/game_manager.hpp"
#include "host/posix/disk.hpp"

namespace qm::fuzz {
namespace {

headless_options placed_in(const temp_folder& folder, headless_options options) {
  options.package = default_package();
  options.data_dir = folder.path();
  options.unpacks_resources = false;
  return options;
}

}  // namespace

// folder_ is declared before host_, so its path exists by the time the host's options are filled
// in.
target::target(headless_options options) : host_(placed_in(folder_, std::move(options))) {}

void target::start_rules() {
  conf::set_version(conf::MODE_RELEASE);
  auto& game = logic::game::game_manager::getInstance();
  game.init_etc();
  expect(host_.wait_until([&] { return game.did_load_saved_data(); }), "the package loads");
}

bytes target::shipped(const std::string& relative_path) const {
  return read_file(host_.options.package / relative_path).value();
}

void target::expect(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("it is not true that ") + what);
}

target_list all_targets() {
  target_list all = state_targets();
  // merge() leaves a name that is already taken where it was, so names must differ between the
  // lists.
  all.merge(file_targets());
  all.merge(peer_targets());
  return all;
}

}  // namespace qm::fuzz
