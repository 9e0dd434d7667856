/*
 * Hands out the waiting notices one at a time, from the front with one exception, and nothing when
 * none wait.
 */
#include "game/ui/popup/popup_queue.hpp"

namespace qm::ui::popup {

std::optional<popup_queue_data> popup_queue::pop() {
  if (waiting_.empty()) return std::nullopt;
  auto next = waiting_.begin();
  // With a challenge ahead of a level-up, the level-up leaves first; the challenge, if then alone,
  // leaves at the next call.
  if (waiting_.size() > 1 && next->type == popup_queue_data::TYPE_DRESS_COMPLETE_CHALLENGE) ++next;
  popup_queue_data taken = std::move(*next);
  waiting_.erase(next);
  return taken;
}

}  // namespace qm::ui::popup
