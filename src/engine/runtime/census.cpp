#include "engine/runtime/census.hpp"

#include "engine/display/display_object.hpp"
#include "engine/render/texture_page.hpp"

namespace qm {

census take_census() {
  return {.display_objects = counted<display_object>::live_count(),
          .textures = counted<texture_page>::live_count(),
          .listeners = counted<listener_kind>::live_count(),
          .tweens = counted<tween_kind>::live_count(),
          .timers = counted<timer_kind>::live_count()};
}

}  // namespace qm
