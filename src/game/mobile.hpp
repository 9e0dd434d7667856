#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/gpu_main.hpp"
#include "game/update/data_update.hpp"

namespace qm {

/// The application: it starts the game and answers the device's lifecycle and back key.
class mobile : public singleton<mobile> {
 private:
  friend singleton;
  mobile();

  void listen();
  void onDeactivate();
  void onActivate();
  void onExiting();
  void click_back();

  data_update data_update_;
  gpu_main gpu_main_;
  connections listening_;
};

}  // namespace qm
