/*
 * Drives tweens on plain boxes and checks where a target stands, when a tween ends and whether its
 * callback runs. The fixture's frame handler advances the world clock and the shared list of
 * bouncing buttons, so waiting on the host is what moves the targets. Checks made straight after a
 * start see the opening pose, before a frame has passed.
 */
#include "game/ui/tween/tween_alpha.hpp"
#include "game/ui/tween/tween_number.hpp"
#include "game/ui/tween/tween_pop.hpp"
#include "game/ui/tween/tween_scale.hpp"
#include "toolkit_fixture.hpp"

namespace qm::test {
namespace {

using namespace ui;

class Tweens : public toolkit_fixture {
 protected:
  ptr<image> box(const rect& area) {
    return init_img_using_texture(*screen, plain(area.width, area.height), {area.x, area.y});
  }

  int ended = 0;
  const callback count_end = [this] { ++ended; };
};

TEST_F(Tweens, APopKeepsItsCentreAndCallsOnlyTheLastCallback) {
  const auto panel = box({100, 50, 400, 300});
  tween_pop pop(*panel, 0.5, 0.5);
  pop.start_hide([] { FAIL() << "the replaced callback ran"; });
  pop.start_show([&] {
    EXPECT_FALSE(pop.is_playing());
    ++ended;
  });
  // Half of 400 x 300 about the centre (300, 200) is 200 x 150 from (200, 125).
  EXPECT_EQ(panel->global_bounds(), (rect{200, 125, 200, 150}));
  EXPECT_EQ(panel->alpha, 0);

  host.wait(0.3);
  EXPECT_GT(panel->scale_x, 1);
  EXPECT_NEAR(panel->global_bounds().center().x, 300, 1e-9);
  host.wait(1);
  EXPECT_EQ(panel->global_bounds(), (rect{100, 50, 400, 300}));
  EXPECT_EQ(ended, 1);
}

TEST_F(Tweens, AFadeTakesItsNewDurationAndABlinkItsCycles) {
  const auto light = box({0, 0, 10, 10});
  tween_alpha fade(*light);
  fade.set_duration(0.2);
  fade.start_hide();
  host.wait(0.1);
  EXPECT_NEAR(light->alpha, 0.5, 0.01);

  fade.start(3, count_end);
  host.wait(1.1);
  // Three cycles of two 0.2 s fades make 1.2 s, which lies between the checks at 1.1 and 1.35 s.
  EXPECT_EQ(fade.state(), tween_enum::STATE_PLAYING);
  host.wait(0.25);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(light->alpha, 1);

  fade.start_hide(count_end);
  fade.stop();
  host.wait(1);
  EXPECT_EQ(ended, 1);
}

TEST_F(Tweens, APulseThatIsStartedAgainStillEndsWhereTheTargetStood) {
  const auto number = box({10, 20, 81, 30});
  tween_scale scale;
  scale.start(*number, {.from = {2, 2}, .duration = 0.7});
  EXPECT_EQ(number->global_bounds(), (rect{-30.5, 5, 162, 60}));
  host.wait(0.3);
  // The target is still enlarged here. Taking its present bounds for the resting ones would leave
  // it misplaced at the end.
  scale.start(*number, {.from = {2, 2}, .to = {3, 3}, .duration = 0.7, .on_end = count_end});
  host.wait(1);
  EXPECT_EQ(number->global_bounds(), (rect{10, 20, 81, 30}));
  EXPECT_EQ(ended, 1);
}

class Counting : public toolkit_fixture {
 protected:
  Counting() {
    number.set_callback([this](double value) { shown = value; });
    number.reset(100);
  }

  tween_number number;
  double shown = -1;
};

TEST_F(Counting, ANewTargetLandsWithTheRunningCountUnlessThatIsNearlyOver) {
  EXPECT_FALSE(number.set_value(100));
  number.set_value(200);
  host.wait(0.3);
  // The new target keeps the old deadline: 300 is shown 0.52 s after the first start. The later
  // change at 0.45 s gets a fresh run instead, unfinished after 0.4 s more and done after 0.52 s.
  number.set_value(300);
  host.wait(0.22);
  EXPECT_EQ(shown, 300);

  number.set_value(400);
  host.wait(0.45);
  number.set_value(1000);
  host.wait(0.4);
  EXPECT_LT(shown, 1000);
  host.wait(0.12);
  EXPECT_EQ(shown, 1000);
}

TEST_F(Counting, GoingBackToTheShownValueAndAResetBothHold) {
  number.set_value(200);
  EXPECT_TRUE(number.set_value(100));
  host.wait(1);
  EXPECT_EQ(number.value(), 100);

  number.set_value(200);
  number.reset(50);
  host.wait(1);
  EXPECT_EQ(number.value(), 50);
  // Neither a reset nor a count back to the shown value calls the callback, so the initial -1 is
  // still there.
  EXPECT_EQ(shown, -1);
}

TEST_F(Tweens, ABounceWobblesAboutItsCentreAndSettlesOnThe96thFrame) {
  const auto face = box({100, 40, 200, 60});
  auto& bounces = tween_button_manager::getInstance();
  bounces.add(*face);
  host.frames(20);
  // Adding the face again starts its bounce over, so the 96 frames count from here and not from
  // the first add.
  bounces.add(*face);

  host.frames(1);
  EXPECT_NEAR(face->scale_x, 0.8364, 1e-9);
  EXPECT_NEAR(face->scale_y, 0.8182, 1e-9);
  EXPECT_NEAR(face->x, 116.36, 1e-9);
  host.frames(94);
  EXPECT_NE(face->scale_x, 1);
  host.frames(1);
  EXPECT_EQ(face->global_bounds(), (rect{100, 40, 200, 60}));
  EXPECT_FALSE(bounces.remove(*face));
}

}  // namespace
}  // namespace qm::test
