#pragma once

#include "game/obj/touch_obj/touch_obj.hpp"

namespace qm::obj {

/// The field's bonus layer, which now and then sends a target across, one at a time.
class touch_obj_list : public sprite {
 public:
  /// The place of a catch.
  static constexpr event<point> EVENT_TOUCH_OK{"event_touch_ok"};

  void update(double elapsed);
  void refresh_cooltime();
  /// Removes the target. The time gathered towards the next one stays.
  void reset();
  void clear();

  /// Null when there is none.
  const touch_obj* target() const { return obj_.get(); }

 private:
  double total_time_ = 0;
  double appear_cooltime_ = 0;
  ptr<touch_obj> obj_;
};

}  // namespace qm::obj
