#pragma once

#include <optional>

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

  /// False when no call was held; one that has run still is.
  bool clear_timeout() { return std::exchange(pending_, std::nullopt).has_value(); }
  void clear() { pending_.reset(); }

 private:
  std::optional<connection> pending_;
};

}  // namespace qm
