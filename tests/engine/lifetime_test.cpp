// An object may destroy itself, its parent or its listeners from inside any callback. The sanitizers are the judge.

#include "engine/figures.hpp"
#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "engine/runtime/tween.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {
namespace {

enum class trigger { touch, tween_step, tween_end, timer, load, animation };
enum class victim { itself, its_parent, its_listeners };

struct actor : sprite {
  /// Arms the same trigger twice: whatever the first call destroys, the second has to survive or stay silent.
  void arm(trigger cause, const std::function<void()>& act) {
    switch (cause) {
      case trigger::touch: return listening.push_back(on_touch([act](touch_event) { act(); }));
      // The tween moves y by a single unit, so the actor stays under the finger at (50, 50) while
      // it runs.
      case trigger::tween_step: return listening.push_back(tween(0.2).to(y, 1).each_step(act).start());
      case trigger::tween_end: return listening.push_back(tween(0.2).to(y, 1).then(act).start());
      case trigger::timer: return listening.push_back(every(50, act));
      case trigger::load: return listening.push_back(host_ports().files.load("file", [act](auto) { act(); }));
      case trigger::animation:
        const auto figure = add_arm(*this);
        figure->play_animation("swing");
        return listening.push_back(figure->on_complete([act](const std::string&) { act(); }));
    }
  }

  // Holds the connections of whatever was armed. Clearing it, or destroying the actor, silences
  // them.
  connections listening;
  int acts = 0;
};

class Lifetime : public host_fixture, public testing::WithParamInterface<std::tuple<trigger, victim>> {};

TEST_P(Lifetime, ACallbackMayDestroy) {
  const auto [cause, doomed] = GetParam();
  write_package("file", "content");
  // Needed by the animation trigger, as figures do not move without it. It starts before the
  // census so that it is part of both counts.
  const connection clock = run_world_clock();
  const census before = take_census();

  // Plain pointers on purpose: the tree has to be the owner, for a counted pointer inside the
  // callback would keep alive what the test wants destroyed.
  sprite* const parent = root().add<sprite>().get();
  actor* const child = parent->add<actor>().get();
  add_box(*child, {0, 0, 100, 100});
  int acts = 0;
  const auto act = [&acts, parent, child, doomed = doomed] {
    if (doomed == victim::itself) child->remove_from_parent();
    if (doomed == victim::its_parent) parent->remove_from_parent();
    if (doomed == victim::its_listeners) child->listening.clear();
    // Touches the child after it may have been removed. This holds just if the object lives until
    // its own callback returns; otherwise the sanitizers report the access.
    acts = ++child->acts;
  };
  child->arm(cause, act);
  child->arm(cause, act);

  host.tap({50, 50});
  // Long enough for each cause: the tweens take 0.2 seconds, the timer 50 milliseconds and the
  // swing one second.
  host.wait(1.5);
  const int acts_by_then = acts;
  EXPECT_GE(acts, 1);
  if (doomed == victim::its_listeners) {
    // The first callback clears both connections, so the second, armed for the same moment, must
    // not run any more.
    EXPECT_EQ(acts, 1);
  }
  host.tap({50, 50});
  host.wait(1.5);
  // A second round of touch and time must add nothing. The repeating timer in particular would go
  // on counting if it had outlived its owner or its connection.
  EXPECT_EQ(acts, acts_by_then);

  root().remove_children();
  host.frames();
  // With the scene emptied, the counts must be back where they were before it was built, so
  // nothing the callbacks cut loose is still held somewhere.
  EXPECT_EQ(take_census(), before);
}

// Pairs six causes with three victims, which makes 18 cases.
INSTANTIATE_TEST_SUITE_P(Each, Lifetime,
                         testing::Combine(testing::Values(trigger::touch, trigger::tween_step, trigger::tween_end,
                                                          trigger::timer, trigger::load, trigger::animation),
                                          testing::Values(victim::itself, victim::its_parent, victim::its_listeners)));

}  // namespace
}  // namespace qm::test
