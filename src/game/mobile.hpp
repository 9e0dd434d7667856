#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/gpu_main.hpp"
#include "game/handler/native_handler.hpp"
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
  void return_from_interstitial();
  void onExiting();
  void click_back();

  data_update data_update_;
  gpu_main gpu_main_;
  handler::native_handler native_handler_;
  connections listening_;
  connection after_return_;
  bool is_deactivate_by_reward_ads_ = false;
};

}  // namespace qm
