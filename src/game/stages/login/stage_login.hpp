#pragma once

#include "game/common_lib/stage/stage_abstract.hpp"
#include "game/stages/login/loading_gauge.hpp"

namespace qm::stages {

/// The loading screen. It stays up while the resources are unpacked and the game manager loads, and it is the game
/// manager that switches away from it.
class stage_login : public stage_abstract {
 public:
  void show() override;
  void hide() override;

 private:
  struct progress {
    bool did_file_download = false;
    bool did_time_up = false;
    bool did_start_loading = false;
  };

  void init() override;
  void build(const ptr<texture_atlas>& atlas);
  void start_waiting();
  void mark_done(bool progress::*awaited);
  void start_loading();
  void release();

  ptr<loading_gauge> gauge_;
  progress progress_;
  connection loading_;
  connections listening_;
};

}  // namespace qm::stages
