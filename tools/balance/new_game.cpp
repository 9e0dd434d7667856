/*
 * Brings up a headless game on a package's tables and lets it skip over time away. The loaded flag
 * stays off between calls to keep routine saves out of the run, and `stay_away` switches it on
 * just for its own work.
 */
#include "balance/new_game.hpp"

#include "game/conf.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"

namespace qm::balance {
namespace {

using logic::game::game_manager;

headless_options on_plain_tables(const std::filesystem::path& package, const temp_folder& saves, std::uint64_t seed) {
  headless_options options{.seed = seed};
  options.package = package;
  options.data_dir = saves.path();
  options.unpacks_resources = false;
  return options;
}

}  // namespace

// `saves_` is declared before `host_`, so the folder exists when its path is handed over and
// outlives the host.
new_game::new_game(const std::filesystem::path& package, std::uint64_t seed)
    : host_(on_plain_tables(package, saves_, seed)) {
  conf::set_version(conf::MODE_RELEASE);
  auto& game = game_manager::getInstance();
  game.init_etc();
  if (!host_.wait_until([&] { return game.did_load_saved_data(); })) {
    throw std::runtime_error("cannot load the tables of " + package.string());
  }
  // A game that counts as not yet restored skips its routine saves, which would take most of a run's time.
  game.set_did_load_saved_data(false);
}

void new_game::stay_away(double seconds) {
  game_manager::getInstance().set_did_load_saved_data(true);
  // The time of leaving is recorded before the clock jumps; the offline gold is collected after
  // it.
  logic::game::save_data::getInstance().save_game_end_sec(false);
  host_.away(seconds);
  logic::game::save_data::getInstance().earn_bonus_gold();
  game_manager::getInstance().set_did_load_saved_data(false);
}

}  // namespace qm::balance
