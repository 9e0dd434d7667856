#pragma once

#include "engine/runtime/singleton.hpp"

namespace qm::logic::rebirth {

/// Resurrection: the player gives up the run and earns keys. Each way is false, and changes nothing, when the stage is
/// too low or the gems are short.
class rebirth_manager : public singleton<rebirth_manager> {
 public:
  /// May have a fraction; 0 below the lowest stage that allows a resurrection.
  double calc_earn_key(int stage) const;

  bool rebirth();
  /// Costs gems and earns twice the keys.
  bool rebirthx2();
  /// Costs gems and keeps the gold.
  bool rebirth_with_gold();

 private:
  friend singleton;
  rebirth_manager() = default;
};

}  // namespace qm::logic::rebirth
