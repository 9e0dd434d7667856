#pragma once

#include "game/stages/game/game_ui/tab_panel.hpp"

namespace qm::stages::game::game_ui {

/// The achievements with their progress and rewards. It always opens at the top.
class tab_achievement : public tab_panel {
 private:
  connections listen() override;
  void rebuild() override;
};

}  // namespace qm::stages::game::game_ui
