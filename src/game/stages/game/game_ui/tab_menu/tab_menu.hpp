#pragma once

#include "game/stages/game/game_ui/tab_panel.hpp"

namespace qm::stages::game::game_ui {

/// The settings and services that this build and device have. It always opens at the top.
class tab_menu : public tab_panel {
 public:
  void hide() override;

 private:
  connections listen() override;
  void rebuild() override;
};

}  // namespace qm::stages::game::game_ui
