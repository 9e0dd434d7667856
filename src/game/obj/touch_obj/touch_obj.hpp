#pragma once

#include "engine/display/sprite.hpp"
#include "game/common_lib/state/state_machine.hpp"
#include "game/obj/unit/body_abstract.hpp"
#include "game/ui/util/skeleton/armature_set.hpp"

namespace qm::obj {

/// The bonus target: it weaves across the field until it is caught or escapes.
class touch_obj : public sprite {
 public:
  /// Calls back once, with the place of the catch.
  explicit touch_obj(std::function<void(point)> on_caught);

  void update(double elapsed) { machine_.update(elapsed); }
  /// It has escaped, has fallen or could not be loaded.
  bool reserved_remove() const { return reserved_remove_; }
  void clear();

 private:
  class state_move;
  class state_dead;

  void touch_success();

  std::function<void(point)> on_caught_;
  state_machine<touch_obj> machine_{*this};
  ui::armature_set holder_;
  unit::body_abstract body_;
  connections listening_;
  bool reserved_remove_ = false;

  double wave_phase_ = 0;
  /// Where the gold trap acts, until the target has passed it.
  std::optional<double> gold_trap_x_;
  double seconds_since_catch_ = 0;
};

}  // namespace qm::obj
