/*
 * Puts the wanted stage, levels and wallet into the game's own managers and then has the game save
 * itself, so that nothing here needs to know how a save is laid out on disk.
 */
#include "drive/saved_game.hpp"

#include <nlohmann/json.hpp>

#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"

namespace qm::drive {

using namespace logic;

void write_saved_game(headless_host& host, const saved_game& saved) {
  auto& manager = game::game_manager::getInstance();
  // The load has to be over first, or it could replace the values set below.
  if (!host.wait_until([&] { return manager.did_load_saved_data(); }))
    throw std::runtime_error("the game did not load");

  game::save_data::getInstance().set_did_show_prologue(true);
  stage_data::stage_data_manager::getInstance().load(nlohmann::json{{"c_s", saved.stage}});
  for (const auto& [index, count] : saved.levels) {
    levelup::levelup_info_manager::getInstance().add_level(index, count);
    // The map runs in ascending order, so the highest mercenary is the one that stays set as the
    // last.
    levelup::levelup_manager::getInstance().set_last_item_index(index);
  }
  auto& wallet = user::user_data::getInstance();
  wallet.set_gold(saved.gold);
  wallet.set_ruby(saved.ruby);
  wallet.set_key(saved.key);
  manager.save_all_data_force();
}

}  // namespace qm::drive
