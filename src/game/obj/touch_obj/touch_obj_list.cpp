/*
 * Alternates between waiting and running one target: the waiting time stands still while a target
 * is out, and a catch is passed on as an event.
 */
#include "game/obj/touch_obj/touch_obj_list.hpp"

#include "engine/runtime/runtime.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::obj {

void touch_obj_list::update(double elapsed) {
  if (obj_) return obj_->reserved_remove() ? clear() : obj_->update(elapsed);

  total_time_ += elapsed;
  if (total_time_ < appear_cooltime_) return;
  // A failed roll also costs a full wait before the next one.
  total_time_ = 0;
  if (random_unit() > logic::config_data::values().mouse_appear_ratio) return;
  obj_ = add<touch_obj>([this](point place) { dispatch(EVENT_TOUCH_OK, place); });
}

// Until this has run the wait is 0, so each update without a target rolls. Candy halves the wait,
// for example from 20 to 10.
void touch_obj_list::refresh_cooltime() {
  const bool has_candy = logic::user::user_data::getInstance().has_candy();
  appear_cooltime_ = logic::config_data::values().mouse_appear_cooltime * (has_candy ? 0.5 : 1);
}

void touch_obj_list::reset() {
  clear();
  refresh_cooltime();
}

void touch_obj_list::clear() { ui::clear_widget(obj_); }

}  // namespace qm::obj
