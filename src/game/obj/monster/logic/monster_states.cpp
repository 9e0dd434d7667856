/*
 * Drives a monster from its appearance to its removal, one small state object per stage of life.
 * The objects hold no data, so whatever changes is kept in the owner's monster_state_memory.
 * Control passes back and forth: a state starts an animation on the owner, and the owner changes
 * state when that animation ends or a blow lands. Appear and dead also keep a time limit, so an
 * animation that never reports its end cannot hold up the fight.
 */
#include "game/obj/monster/logic/monster_states.hpp"

#include "engine/runtime/tween.hpp"
#include "game/obj/monster/data/monster_enum.hpp"
#include "game/obj/monster/ui/live_monster.hpp"
#include "game/obj/unit/animation_limit.hpp"
#include "game/sound/sound_manager.hpp"

namespace qm::obj::monster_states {
namespace {

using monster_state = state<live_monster>;

double count_time(live_monster& owner, double elapsed) { return owner.memory().seconds_in_state += elapsed; }

// Enter does not reset the clock: this is the first state, and the memory starts at 0.
class appear final : public monster_state {
  void enter(live_monster& owner) const override {
    owner.ani_appear();
    if (owner.is_dragon()) sound_manager::getInstance().play_effect(sound_enum::SOUND_APPEAR_DRAGON);
  }

  void execute(live_monster& owner, double elapsed) const override {
    if (unit::is_animation_overdue(count_time(owner, elapsed))) owner.appear_ani_end();
  }
};

class idle final : public monster_state {
  void enter(live_monster& owner) const override { owner.ani_idle(); }
};

/// Only marks that a hit animation is playing.
class hurt final : public monster_state {};

// The owner sets dead_ready_wait before it changes to this state, which then lasts until the gauge
// has had that time to drain.
class dead_ready final : public monster_state {
  void enter(live_monster& owner) const override { owner.memory().seconds_in_state = 0; }

  void execute(live_monster& owner, double elapsed) const override {
    if (count_time(owner, elapsed) >= owner.memory().dead_ready_wait) owner.state_machine().change_state(state_dead);
  }
};

class dead final : public monster_state {
  void enter(live_monster& owner) const override {
    owner.memory().seconds_in_state = 0;
    owner.dead_ani_start();
    // The gold box pays and starts to fade at once, so this call already moves the machine on to
    // hide while enter is still running.
    if (owner.index() == monster::data::monster_enum::INDEX_GOLD_BOX) owner.dead_ani_end();
  }

  void execute(live_monster& owner, double elapsed) const override {
    if (unit::is_animation_overdue(count_time(owner, elapsed))) owner.dead_ani_end();
  }
};

class hide final : public monster_state {
  static constexpr double FADE_SECONDS = 0.2;

  void enter(live_monster& owner) const override {
    owner.play(tween(FADE_SECONDS).to(owner.alpha, 0).then([&owner] { owner.memory().has_faded = true; }));
  }

  // The fade's callback only sets a flag. The next update turns it into reserved_remove, and the
  // list clears the monster on the update after that, outside the monster's own code.
  void execute(live_monster& owner, double) const override {
    owner.memory().reserved_remove = owner.memory().has_faded;
  }
};

}  // namespace

const monster_state& state_appear = state_instance<appear>;
const monster_state& state_idle = state_instance<idle>;
const monster_state& state_hurt = state_instance<hurt>;
const monster_state& state_dead_ready = state_instance<dead_ready>;
const monster_state& state_dead = state_instance<dead>;
const monster_state& state_hide = state_instance<hide>;

}  // namespace qm::obj::monster_states
