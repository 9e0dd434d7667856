/*
 * Joins the field's state machine with the memory and stage values of the fight, and sorts the
 * machine's states into the modes that callers ask about.
 */
#pragma once

#include "game/stages/game/game_data.hpp"
#include "game/stages/game/state/field_states.hpp"

namespace qm::stages::game {

/// The field's battle logic, apart from all that it shows.
struct brain {
  explicit brain(stage_field& field) : machine(field) {}

  bool is_battle_mode() const { return machine.is_in(state_battle) || machine.is_in(state_time_battle); }
  bool is_enable_touch_mode() const { return is_battle_mode() || machine.is_in(state_dead_ing); }
  bool is_idle_mode() const { return machine.is_in(state_idle); }

  void set_start_game_state() { machine.change_state(state_make_monster); }

  // Stage and wave are 0 after this, until `game_data::reset` fills them again.
  void clear() {
    machine.clear();
    memory = {};
    data = {};
  }

  state_machine<stage_field> machine;
  state_memory memory;
  game_data data;
};

}  // namespace qm::stages::game
