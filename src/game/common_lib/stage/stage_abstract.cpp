#include "game/common_lib/stage/stage_abstract.hpp"

#include "game/loading/loading_manager.hpp"

namespace qm {

bool stage_abstract::check_loading() {
  if (loading_state_ != NOT_LOADED) return loading_state_ == LOADING || was_left_;
  // An `init` may complete and show the screen before it returns.
  loading_state_ = LOADING;
  init();
  return true;
}

void stage_abstract::complete_load() {
  loading_state_ = COMPLETE_LOAD;
  loading_manager::getInstance().hide_circle();
}

}  // namespace qm
