/*
 * Plays tweens, skeletons, particles and frame animations while host.wait lets time pass, then
 * compares positions, pictures and completion counts with values that follow from the durations. A
 * listener usually records what happened during a wait, and the test reads its record afterwards.
 * Easing curves and the skeleton file format need no host, so they are plain tests.
 */
#include "engine/figures.hpp"
#include "engine/motion/frame_animation.hpp"
#include "engine/motion/particles.hpp"
#include "engine/runtime/tween.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {
namespace {

class Motion : public host_fixture {};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (auto number = static_cast<int>(easing::quad_in); number <= static_cast<int>(easing::elastic_out); ++number) {
    const auto curve = static_cast<easing>(number);
    // The last step compares 0.999 with 1, so both ends of the curve are sampled.
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(ease(curve, step / 1000.0), ease(curve, (step + 1) / 1000.0), 0.02) << number << " at " << step;
    }
  }
  EXPECT_GT(ease(*easing_named("back_out"), 0.7), 1);
  EXPECT_EQ(easing_named("elastic_out"), easing::elastic_out);
}

TEST_F(Motion, ATweenStartsFromTheValueAfterItsDelayAndEndsExactly) {
  double value = 0;
  int ends = 0;
  const connection moving = tween(1, easing::linear).after(1).to(value, 0.3).then([&] { ++ends; }).start();
  host.wait(0.5);
  // Written at 0.5 s, inside the one-second delay. At 1.5 s the tween is half way from 100 to 0.3,
  // about 50.15; a start read too early would give 0.15.
  value = 100;
  host.wait(1);
  EXPECT_NEAR(value, 50, 2);
  host.wait(2);
  EXPECT_EQ(value, 0.3);
  EXPECT_EQ(ends, 1);
}

TEST_F(Motion, APathPassesThroughItsPointAndIsKilledByItsTarget) {
  const auto moved = root().add<sprite>();
  moved->play(tween(1, easing::linear).through(moved->x, moved->y, {50, -50}, {130, 50}));
  // The two legs differ in length, yet half the time ends the first: time is shared out by points,
  // not by distance. Left alive, the tween would go on to (130, 50).
  host.wait(0.5);
  moved->kill_tweens();
  host.wait(1);
  EXPECT_NEAR(moved->x, 50, 3);
  EXPECT_NEAR(moved->y, -50, 3);
}

TEST_F(Motion, BonesCarryTheirChildrenAndOnlyAOneShotCompletes) {
  const connection clock = run_world_clock();
  const auto arm = add_arm(root());
  std::string completed;
  const connection listening = arm->on_complete([&](const std::string& name) { completed += name; });
  EXPECT_FALSE(arm->play_animation("Swing"));

  arm->play_animation("wave");
  // The wave has to loop: had it completed, its name would stand before "swing" in the string
  // below.
  host.wait(2.5);
  EXPECT_TRUE(arm->is_playing());

  arm->time_scale = 2;
  arm->play_animation("swing");
  host.wait(0.6);
  EXPECT_EQ(completed, "swing");
  EXPECT_FALSE(arm->is_playing());
  EXPECT_NEAR(arm->local_bounds().x, -10, 1e-3);
  EXPECT_NEAR(arm->local_bounds().y, 20, 1e-3);

  const texture glove = texture::from_bitmap(solid_bitmap(40, 40));
  EXPECT_TRUE(arm->set_bone_picture("hand", glove));
  EXPECT_FALSE(arm->set_bone_picture("hand", glove));
  EXPECT_NEAR(arm->local_bounds().y, 15, 1e-3);
}

TEST(SkeletonFile, IsRefusedWhenCutShortOrInconsistent) {
  const bytes whole = write_skeleton_file(arm_file());
  for (std::size_t size = 0; size < whole.size(); ++size)
    EXPECT_FALSE(read_skeleton_file(whole.substr(0, size))) << size;

  const std::function<void(skeleton_data&)> faults[] = {
      [](auto& data) { data.bones[0].parent = 1; },
      [](auto& data) { data.slots[0].bone = 2; },
      [](auto& data) { data.animations[0].duration = 0; },
      [](auto& data) { data.animations[0].tracks[0].keys.clear(); },
      [](auto& data) { data.animations[0].tracks[0].keys[0].pose.x = NAN; },
  };
  // Each fault goes into a fresh file, so that fault alone must get it refused.
  for (const auto& fault : faults) {
    skeleton_file file = arm_file();
    fault(file.skeleton);
    EXPECT_FALSE(read_skeleton_file(write_skeleton_file(file)));
  }
}

TEST_F(Motion, ParticlesCompleteWhenTheLastOneIsGone) {
  const auto config = particle_config::parse(
      R"(<particleEmitterConfig><maxParticles value="40"/><particleLifeSpan value="1"/></particleEmitterConfig>)");
  const auto system = root().add<particle_system>(config.value(), texture::white());
  int ends = 0;
  const connection listening = system->on_complete([&] { ++ends; });
  system->start(0.5);
  // 40 particles living 1 s make 40 births a second, so 0.5 s gives 20, none of them dead at 0.9
  // s. The last is born near 0.5 s and gone by about 1.5 s.
  host.wait(0.9);
  EXPECT_NEAR(system->particle_count(), 20, 1);
  EXPECT_EQ(ends, 0);
  host.wait(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(Motion, AFrameAnimationShowsEachFrameForItsTime) {
  const std::vector frames{texture::white(), texture::white()};
  const auto shown = root().add<frame_animation>(frames, 2);
  const connection listening = shown->on_complete([&] { shown->remove_from_parent(); });
  shown->start(false);
  // At two frames a second each lasts 0.5 s: 0.9 s falls in the second, and by 1.1 s the end has
  // come and the listener has taken the object off the display.
  host.wait(0.9);
  EXPECT_EQ(shown->get_texture(), frames[1]);
  EXPECT_TRUE(shown->is_on_display());
  host.wait(0.2);
  EXPECT_FALSE(shown->is_on_display());
}

}  // namespace
}  // namespace qm::test
