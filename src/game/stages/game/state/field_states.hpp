#pragma once

#include "game/common_lib/state/state_machine.hpp"

namespace qm::stages::game {

class stage_field;
using field_state = state<stage_field>;

// A wave goes make -> appear -> battle (or time battle) -> dead -> pause, and the last one on to the stage clear.
extern const field_state& state_make_monster;
extern const field_state& state_appear_monster;
extern const field_state& state_battle;
extern const field_state& state_time_battle;
extern const field_state& state_dead_ing;
extern const field_state& state_idle_before_battle;
extern const field_state& state_stage_clear;
/// Nothing runs: the field waits for a restart, or has ended.
extern const field_state& state_idle;

/// What the states remember from one frame to the next, in seconds of game time.
struct state_memory {
  double total_time = 0;
  double since_dps_hit = 0;
  double time_limit = 0;
  const field_state* after_pause = &state_idle;
};

/// Goes on to `next` after the short pause that lies between two waves.
void pause_before(stage_field& field, const field_state& next);
/// Starts the kind of fight that the monster which has just appeared calls for.
void begin_battle(stage_field& field);
/// The big boss has won: by time, or because the player retreated (`is_forced`).
void fail_stage(stage_field& field, bool is_forced);

}  // namespace qm::stages::game
