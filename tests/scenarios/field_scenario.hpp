#pragma once

#include "drive/saved_game.hpp"
#include "drive/sight.hpp"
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

using drive::saved_game;

/// A returning player: the game is started on saves that are past the prologue.
class field_scenario : public scenario {
 protected:
  using scenario::scenario;

  /// Writes the saves, starts the game on them and waits for the first fight.
  void resume(const saved_game& saved = {}) {
    drive::write_saved_game(host, saved);
    restart_to_fight();
  }

  void restart_to_fight() {
    play("restart\nuntil screen 1");
    ASSERT_TRUE(host.wait_until([] { return field().brain().is_battle_mode(); }));
  }

  static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

  static stages::game::stage_field& field() { return drive::field(); }
};

}  // namespace qm::test
