#pragma once

#include <functional>

namespace qm::balance {

/// Stands in for the field: it brings each wave's monster as the field does, and takes what the kills and the bonus
/// target pay at once, where the field drops it coin by coin. Chance comes from `draw`, a number in [0, 1) a call.
class battle {
 public:
  explicit battle(std::function<double()> draw) : draw_(std::move(draw)) {}

  /// The monster of that wave of the current stage, counted from 1: the boss on the last.
  int monster_of(int wave) const;
  /// Credits what that kill pays, and counts it.
  void take_kill(int wave, int monster) const;
  void take_catch() const;
  void count_taps(double taps) const;

 private:
  std::function<double()> draw_;
};

}  // namespace qm::balance
