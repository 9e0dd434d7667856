/*
 * Runs one motion at a time for the derived tweens and keeps their state in step with it.
 */
#include "game/ui/tween/tween_abstract.hpp"

#include "game/logic/util/util.hpp"

namespace qm::ui {

void keep_center(display_object& target, const rect& origin, point rest) {
  logic::util::set_center(target, origin.x, origin.y, origin.width, origin.height, rest.x, rest.y);
}

void tween_abstract::stop() {
  running_.cancel();
  state_ = tween_enum::STATE_STOP;
}

void tween_abstract::run(tween_enum state, tween motion, std::function<void()> on_end) {
  const auto finish = [this, on_end = std::move(on_end)] {
    // Comes before the callback, since a motion started in there would otherwise be cancelled at
    // once.
    stop();
    if (on_end) on_end();
  };
  state_ = state;
  running_ = std::move(motion).then(finish).start();
}

}  // namespace qm::ui
