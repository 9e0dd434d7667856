#pragma once

#include "game/common_lib/state/state_machine.hpp"

namespace qm::obj {

class live_monster;

/// What a monster's states remember from one frame to the next.
struct monster_state_memory {
  double seconds_in_state = 0;
  /// The death waits until the HP gauge has run empty.
  double dead_ready_wait = 0;
  bool has_faded = false;
  bool reserved_remove = false;
};

/// A life goes appear -> idle <-> hurt -> dead ready -> dead -> hide.
namespace monster_states {

extern const state<live_monster>& state_appear;
extern const state<live_monster>& state_idle;
extern const state<live_monster>& state_hurt;
extern const state<live_monster>& state_dead_ready;
extern const state<live_monster>& state_dead;
extern const state<live_monster>& state_hide;

}  // namespace monster_states
}  // namespace qm::obj
