#pragma once

#include "game/common_lib/stage/stage_manager.hpp"

namespace qm::stages {

/// Passes straight on to the field, which thereby knows that it does not follow the prologue.
class stage_idle : public stage_abstract {
 public:
  void show() override {
    complete_load();
    stage_manager::getInstance().change_stage(stage_enum::ID_FIELD);
  }

  void hide() override { reset_load(); }
};

}  // namespace qm::stages
