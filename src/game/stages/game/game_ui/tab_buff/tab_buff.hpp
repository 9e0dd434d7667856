#pragma once

#include "game/stages/game/game_ui/tab_panel.hpp"

namespace qm::stages::game::game_ui {

/// The way to resurrection, and the lasting buffs that keys buy.
class tab_buff : public tab_panel {
 private:
  connections listen() override;
  void rebuild() override;
};

}  // namespace qm::stages::game::game_ui
