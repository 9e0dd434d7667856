#pragma once

#include "game/stages/game/game_ui/tab_panel.hpp"

namespace qm::stages::game::game_ui {

/// The items: bought once for money, started by a video, or levelled for gems.
class tab_item : public tab_panel {
 private:
  connections listen() override;
  void rebuild() override;
};

}  // namespace qm::stages::game::game_ui
