#include "engine/runtime/census.hpp"

namespace qm {

census take_census() {
  return {.display_objects = counted<display_object_kind>::live_count(),
          .textures = counted<texture_page_kind>::live_count(),
          .listeners = counted<listener_kind>::live_count(),
          .tweens = counted<tween_kind>::live_count(),
          .timers = counted<timer_kind>::live_count()};
}

}  // namespace qm
