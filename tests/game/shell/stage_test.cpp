/*
 * Exercises screen changes, layers, the loading circle and curtain, and the state machine that
 * moves an owner between states. The screen tests install a front end whose stages stay loading
 * until the test calls arrive, so each moment of a load can be examined. Stage, layer and loading
 * managers are singletons that share one display tree, and blocking shows up as the layer manager
 * refusing touches. The state machine test needs no host and reads a trail of marks instead.
 */
#include "engine/display/display_tree.hpp"
#include "engine/display/image.hpp"
#include "game/common_lib/layer/layer_manager.hpp"
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/common_lib/state/state_machine.hpp"
#include "game/loading/loading_manager.hpp"
#include "shell_fixture.hpp"

namespace qm::test {
namespace {

using enum stage_enum;

/// Loads until it is told that its pictures have come.
struct slow_screen : stage_abstract {
  void init() override { ++loads; }
  void show() override { visible = !check_loading(); }
  void hide() override {
    // The load is reset only if the screen had been visible. One that is left while still loading
    // keeps its load, so pictures that arrive later count for its next turn.
    if (std::exchange(visible, false)) reset_load();
  }
  void arrive() {
    // Has to come before show, which asks whether loading is still going on.
    complete_load();
    show();
  }

  int loads = 0;
};

struct Screens : host_fixture {
  struct slow_screens : front_end {
    ptr<stage_abstract> make_stage(stage_enum) override { return std::make_shared<slow_screen>(); }
  };

  Screens() {
    // Installed before init, so that the stages come from this front end.
    front_end::install(std::make_shared<slow_screens>());
    stages.init();
  }

  // The cast holds because make_stage returns a slow_screen for every id.
  slow_screen& screen(stage_enum id) const { return static_cast<slow_screen&>(*stages.get_stage(id)); }
  bool takes_touches() const { return layer_manager::getInstance().touchable(); }

  stage_manager& stages = stage_manager::getInstance();
  loading_manager& loading = loading_manager::getInstance();
};

TEST_F(Screens, LoadAfreshOnEveryEntry) {
  // 10 is no known stage, so nothing changes.
  EXPECT_FALSE(stages.change_stage(stage_enum{10}));
  EXPECT_TRUE(stages.change_stage(ID_TITLE));
  EXPECT_FALSE(stages.change_stage(ID_TITLE));
  // Showing it again before its pictures arrive neither reveals it nor starts a second load.
  screen(ID_TITLE).show();
  EXPECT_FALSE(screen(ID_TITLE).visible);
  EXPECT_EQ(screen(ID_TITLE).loads, 1);
  screen(ID_TITLE).arrive();
  EXPECT_TRUE(screen(ID_TITLE).is_showing());

  stages.change_stage(ID_FIELD);
  EXPECT_EQ(stages.prev_stage_id(), ID_TITLE);
  stages.change_stage(ID_TITLE);
  // The title had been visible when it was left, so coming back loads it again.
  EXPECT_EQ(screen(ID_TITLE).loads, 2);
}

TEST_F(Screens, OneLeftWhileLoadingStaysHiddenUntilItsNextTurn) {
  stages.change_stage(ID_ENDING);
  stages.change_stage(ID_FIELD);
  // The pictures arrive while another screen is in front, so this one must not appear over it.
  screen(ID_ENDING).arrive();
  EXPECT_FALSE(screen(ID_ENDING).visible);
  stages.change_stage(ID_ENDING);
  // No second arrive is needed: the earlier one already completed the load.
  EXPECT_TRUE(screen(ID_ENDING).visible);
}

TEST_F(Screens, LayersStackByIdAndScaleToTheDevice) {
  // Gives null when the stack refuses the layer, as it does for MAX_LAYER.
  const auto put = [](layer_stack& stack, layer_enum id) {
    auto square = std::make_shared<image>(texture::white());
    square->set_size(100, 100);
    return stack.add_obj(id, square) ? square.get() : nullptr;
  };
  const auto top_at = [](double pixel) { return display_tree::getInstance().hit_test({pixel, pixel}); };

  const auto message = put(layer_manager::getInstance(), layer_enum::LAYER_COMMON_POPUP);
  put(layer_manager::getInstance(), layer_enum::LAYER_POPUP);
  EXPECT_EQ(put(layer_manager::getInstance(), layer_enum::MAX_LAYER), nullptr);
  // The message square was added first and is still hit first, so the layer decides and not the
  // order of adding. 100 units end between pixels 132 and 134, about 1.33 pixels to a unit.
  EXPECT_EQ(top_at(132), message);
  EXPECT_EQ(top_at(134), nullptr);

  const auto classic = put(classic_layer_manager::getInstance(), layer_enum::LAYER_STAGE);
  // Even the stage layer of the classic stack lies above the popups of the other one.
  EXPECT_EQ(top_at(132), classic);
}

TEST_F(Screens, OneHideEndsTheCirclesBlockAfterItsFade) {
  stages.change_stage(ID_LOGIN);
  loading.show_circle();
  // Without the argument the circle shows but lets touches through.
  EXPECT_TRUE(takes_touches());

  loading.show_circle(true);
  loading.show_circle(true);
  // Shows are not counted: one hide ends both. The block lasts through the fade, so it still holds
  // after 0.15 s and is gone after 0.25 s.
  loading.hide_circle();
  host.wait(0.15);
  EXPECT_FALSE(takes_touches());
  host.wait(0.1);
  EXPECT_TRUE(takes_touches());
}

TEST_F(Screens, CurtainCallsBackOnceItCovers) {
  int covered = 0;
  EXPECT_FALSE(loading.hide_curtain(true));
  loading.show_curtain(
      true, [&] { ++covered; }, 1);
  host.wait(0.5);
  // The curtain takes one second to close and cannot be hidden halfway.
  EXPECT_FALSE(loading.hide_curtain(true));
  EXPECT_EQ(covered, 0);
  host.wait(0.6);
  loading.show_curtain(
      true, [&] { ++covered; }, 1);
  // The first callback came during the wait. The second ran inside show_curtain, because the
  // curtain already covered the screen.
  EXPECT_EQ(covered, 2);
  EXPECT_TRUE(loading.hide_curtain(false));
}

struct walker {
  std::string trail;
  state_machine<walker> machine{*this};
};

struct marking_state final : state<walker> {
  explicit marking_state(char name, const marking_state* passes_to = nullptr) : name(name), passes_to(passes_to) {}

  void enter(walker& owner) const override {
    // Marked before passing on, so that the trail shows the nested change after this state's own
    // entry.
    owner.trail += {'+', name};
    if (passes_to) owner.machine.change_state(*passes_to);
  }
  void execute(walker& owner, double) const override { owner.trail += name; }
  void exit(walker& owner) const override { owner.trail += {'-', name}; }

  char name;
  const marking_state* passes_to;
};

TEST(StateMachine, AChangeInsideEnterWins) {
  // c is declared before b, which stores its address.
  const marking_state a('a'), c('c'), b('b', &c);
  walker owner;
  owner.machine.change_state(a);
  EXPECT_FALSE(owner.machine.change_state(a));
  // Entering b moves straight on to c, giving "-a+b-b+c". The change made inside enter stands, so
  // the update runs c, and the previous state is b, not a.
  owner.machine.change_state(b);
  owner.machine.update(1);
  EXPECT_EQ(owner.machine.prev_state(), &b);
  owner.machine.reset();
  // After the reset there is no current state, so this update adds nothing to the trail.
  owner.machine.update(1);
  EXPECT_EQ(owner.trail, "+a-a+b-b+cc-c");
}

}  // namespace
}  // namespace qm::test
