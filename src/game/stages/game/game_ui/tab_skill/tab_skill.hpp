#pragma once

#include "game/stages/game/game_ui/tab_panel.hpp"

namespace qm::stages::game::game_ui {

/// The skills, each locked, cooling down or ready. It always opens at the top.
class tab_skill : public tab_panel {
 private:
  connections listen() override;
  void rebuild() override;
};

}  // namespace qm::stages::game::game_ui
