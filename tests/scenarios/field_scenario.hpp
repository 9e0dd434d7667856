#pragma once

#include <map>

#include "game/common_lib/stage/stage_manager.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/stages/game/stage_field.hpp"
#include "scenarios/scenario.hpp"

namespace qm::test {

struct saved_game {
  int stage = 1;
  /// Levels bought, by mercenary.
  std::map<int, int> levels;
  double gold = 0, ruby = 0, key = 0;
};

/// A returning player: the game is started on saves that are past the prologue.
class field_scenario : public scenario {
 protected:
  using scenario::scenario;

  /// Writes the saves, starts the game on them and waits for the first fight.
  void resume(const saved_game& saved = {}) {
    auto& manager = logic::game::game_manager::getInstance();
    ASSERT_TRUE(host.wait_until([&] { return manager.did_load_saved_data(); }));
    logic::game::save_data::getInstance().set_did_show_prologue(true);
    logic::stage_data::stage_data_manager::getInstance().load(nlohmann::json{{"c_s", saved.stage}});
    for (const auto& [index, count] : saved.levels) {
      logic::levelup::levelup_info_manager::getInstance().add_level(index, count);
      logic::levelup::levelup_manager::getInstance().set_last_item_index(index);
    }
    user().set_gold(saved.gold);
    user().set_ruby(saved.ruby);
    user().set_key(saved.key);
    manager.save_all_data_force();
    restart_to_fight();
  }

  void restart_to_fight() {
    play("restart\nuntil screen 1");
    ASSERT_TRUE(host.wait_until([] { return field().brain().is_battle_mode(); }));
  }

  static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

  static stages::game::stage_field& field() {
    return static_cast<stages::game::stage_field&>(*stage_manager::getInstance().get_stage(stage_enum::ID_FIELD));
  }
};

}  // namespace qm::test
