#pragma once

#include "engine/runtime/timers.hpp"

namespace qm {

/// At most one pending delayed call, which ends with its holder.
class timeout_obj {
 public:
  /// Replaces the pending call; an empty function is refused and leaves it pending.
  bool set_timeout(std::function<void()> function, double delay_ms) {
    if (!function) return false;
    pending_ = delay(delay_ms, std::move(function));
    return true;
  }

  /// False when no call was pending.
  bool clear_timeout() { return std::exchange(pending_, {}).active(); }
  void clear() { pending_.cancel(); }

 private:
  connection pending_;
};

}  // namespace qm
