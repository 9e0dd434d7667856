/*
 * Makes one screen for each id at start-up, then switches by hiding the current one and showing
 * the next. Until init has run get_stage finds nothing, so change_stage refuses every id.
 */
#include "game/common_lib/stage/stage_manager.hpp"

#include "game/common_lib/layer/layer_manager.hpp"
#include "game/logic/game/front_end.hpp"

namespace qm {

void stage_manager::init() {
  const auto screens = std::make_shared<sprite>();
  layer_manager::getInstance().add_obj(layer_enum::LAYER_STAGE, screens);
  for (auto number = static_cast<unsigned>(stage_enum::ID_FIELD); number <= static_cast<unsigned>(stage_enum::ID_IDLE);
       ++number) {
    const stage_enum id{number};
    stages_[id] = front_end::get().make_stage(id);
    screens->add_child(stages_[id]);
  }
}

bool stage_manager::change_stage(stage_enum id) {
  stage_abstract* const next = get_stage(id);
  if (!next || id == current_stage_id_) return false;

  if (stage_abstract* const leaving = current_stage()) {
    // Set before hide: a load that ends later calls show(), and check_loading() then keeps the
    // screen hidden.
    leaving->was_left_ = true;
    leaving->hide();
  }
  // Both ids change before show, so a switch made inside it leaves the new screen, not the old
  // one.
  prev_stage_id_ = std::exchange(current_stage_id_, id);
  next->was_left_ = false;
  next->show();
  return true;
}

stage_abstract* stage_manager::get_stage(stage_enum id) const {
  const auto found = stages_.find(id);
  return found == stages_.end() ? nullptr : found->second.get();
}

bool stage_manager::set_current_visible(bool visible) {
  stage_abstract* const current = current_stage();
  if (current) current->visible = visible;
  return current != nullptr;
}

}  // namespace qm
