/*
 * Plays the first minutes of the game through its guided intro, then tries to lead it astray with
 * back keys, drags, absences, restarts and a second finger. `reach_the_intro` passes the opening,
 * `follow_the_guide` taps where the hands point up to a chosen step, and `expect_free_play` proves
 * that the player can fight and earn afterwards. Most scenarios run these in that order and put
 * their disturbance in between. The last ones cover a second start after time away and the ending
 * that starts the game again.
 */
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/obj/monster/ui/monster_list.hpp"
#include "game/stages/game/scene/ui_scene.hpp"
#include "game/stages/game/stage_field.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/tutorial/ui/tutorial.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"
#include "scenarios/field_scenario.hpp"

namespace qm::test {
namespace {

using namespace tutorial_enum;
using testing::ElementsAre;
using testing::IsEmpty;

// The steps that `follow_the_guide` meets, in order. The list is used twice: as the exact course
// of an undisturbed intro, and as the places at which the back key is tried.
constexpr int SHOWN_STEPS[] = {STEP_WAVE1_BATTLE,
                               STEP_HERO1_LEVELUP2,
                               STEP_CONTROLLER_HIDE_CLICK2,
                               STEP_WAVE2_BATTLE,
                               STEP_CONTROLLER_SHOW_CLICK2,
                               STEP_HERO2_LEVELUP2,
                               STEP_MENU_CLICK2,
                               STEP_COMPLETE};

// Gathers the helpers for walking through the intro, shared by the fixtures and tests below.
class Journey : public field_scenario {
 protected:
  using field_scenario::field_scenario;

  static tutorial_manager& intro() { return tutorial_manager::getInstance(); }

  static rect monster_box() {
    // Needs a monster on the field, as the pointer is used unchecked.
    const auto& monster = *field().monster_list().monster();
    return {monster.x, monster.y, monster.width(), monster.height()};
  }

  void reach_the_intro() {
    play("until screen 5\nwait 1\ntap 400 300\nuntil popup 7\nwait 1\ntap-text I got it\nwait 2");
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(intro().is_playing(TYPE_INTRO));
  }

  /// Taps where the hands point, and nowhere else, until that step or the end. Answers with the steps it saw.
  std::vector<int> follow_the_guide(int until_step = STEP_END) {
    std::vector<int> seen;
    // The limit keeps a guide that has got stuck from hanging the test: 500 rounds of 0.3 seconds
    // are 150 seconds of play. The step given as the limit is not tapped and not included in the
    // answer.
    for (int taps = 0; taps < 500 && intro().is_playing() && intro().current_step() != until_step; ++taps) {
      // Notes a step when it changes, so one that takes many taps appears once.
      if (seen.empty() || seen.back() != intro().current_step()) seen.push_back(intro().current_step());
      const std::vector<point> hands = intro().display()->tapped_points();
      // Takes turns when several hands are shown: with two of them, rounds 0, 1 and 2 tap the
      // first, the second and the first again. With none, the round just waits.
      if (!hands.empty()) host.tap(host.to_pixels(hands[taps % hands.size()]));
      host.wait(0.3);
    }
    return seen;
  }

  /// Tapping must earn gold.
  void expect_free_play() {
    EXPECT_FALSE(intro().is_playing());
    EXPECT_THAT(drive::open_popups(), IsEmpty());
    // Gold and hit sounds are read first, so that what the intro earned does not count. The hits
    // show that the taps land, the gold that they pay.
    const double gold = state()["gold"];
    const int taps_heard = host.audio().times_played("hit_normal.mp3");
    for (int taps = 0; taps < 60; ++taps) {
      host.tap(host.to_pixels({enums::WIDTH() - 120, enums::HEIGHT() / 2}));
      host.wait(0.1);
    }
    EXPECT_GT(host.audio().times_played("hit_normal.mp3"), taps_heard);
    EXPECT_GT(state()["gold"], gold);
  }
};

struct screen_size {
  int width, height;
};

// Runs the whole guide on several screen shapes, since the hands must point at the right places on
// each.
class FirstStart : public Journey, public testing::WithParamInterface<screen_size> {
 protected:
  FirstStart() : Journey({{.width = GetParam().width, .height = GetParam().height}}) {}
};

TEST_P(FirstStart, TheGuideAloneLeadsToFreePlay) {
  reach_the_intro();
  const rect monster = monster_box();
  EXPECT_NEAR(intro().display()->tapped_points().at(0).x, monster.center().x, 1);
  // A tap well off the centre, near the lower edge of the monster, must still hit. It is the first
  // hit sound of the game, hence the count of 1.
  host.tap(host.to_pixels({monster.center().x - 100, monster.bottom() - 10}));
  EXPECT_EQ(host.audio().times_played("hit_normal.mp3"), 1);

  // Declared before the connection whose handler writes to it, so that it is destroyed after the
  // connection.
  std::vector<std::string> tracked;
  const connection tracking = logic::game::game_manager::getInstance().on(
      game_enum::EVENT_TRACK_EVENT, [&](const auto& event) { tracked.push_back(event.category); });
  EXPECT_THAT(follow_the_guide(), testing::ElementsAreArray(SHOWN_STEPS));
  EXPECT_THAT(tracked, ElementsAre("levelup", "levelup", "tuto"));
  // The undisturbed guide leaves the hero at level 2 and the first mercenary at level 1. The later
  // tests measure their disturbances against this.
  EXPECT_EQ(state()["levels"], nlohmann::json({2, 1}));
  EXPECT_TRUE(find_text("FREE GOLD I"));
  expect_free_play();
}

// The sizes stand for 16:9, 4:3 and 20:9. Test names read like "1280x720".
INSTANTIATE_TEST_SUITE_P(Screens, FirstStart,
                         testing::Values(screen_size{1280, 720}, screen_size{1024, 768}, screen_size{1600, 720}),
                         [](const auto& run) {
                           return std::to_string(run.param.width) + 'x' + std::to_string(run.param.height);
                         });

class IntroStepLeft : public Journey, public testing::WithParamInterface<int> {};

TEST_P(IntroStepLeft, ByTheBackKeyLeavesAPlayableGame) {
  reach_the_intro();
  follow_the_guide(GetParam());
  // Makes sure the back key is pressed at the intended step and not after the intro has already
  // ended.
  ASSERT_EQ(intro().current_step(), GetParam());
  play("back\nuntil popup 15\nwait 1\ntap-text No\nwait 3");
  expect_free_play();
}

INSTANTIATE_TEST_SUITE_P(Steps, IntroStepLeft, testing::ValuesIn(SHOWN_STEPS));

// The shop label is in view, yet tapping it may neither open a popup nor move the guide on.
TEST_F(Journey, TheMaskKeepsTapsFromAllButTheGuidesTarget) {
  reach_the_intro();
  play("tap-text SHOP\nwait 1");
  EXPECT_THAT(drive::open_popups(), IsEmpty());
  EXPECT_EQ(intro().current_step(), STEP_WAVE1_BATTLE);
}

TEST_F(Journey, NoLongPressDragOrAbsenceStrandsThePlayerUnderTheMask) {
  // Asks for the position each time, because the hand moves with the step.
  const auto hand = [&] { return host.to_pixels(intro().display()->tapped_points().at(0)); };
  reach_the_intro();
  follow_the_guide(STEP_HERO1_LEVELUP2);
  host.wait(2);
  // In free play a long hold on a level button offers many levels in a popup. Here it must not,
  // since the guide could not go on beneath it.
  host.hold(hand(), 1);
  play("wait 1");
  EXPECT_THAT(drive::open_popups(), IsEmpty());

  follow_the_guide(STEP_HERO2_LEVELUP2);
  // The shop is tapped right after the notice is confirmed, without a wait, to catch a gap between
  // the closing popup and the mask.
  play("away 60\nuntil popup 8\nwait 2\ntap-text Confirm\ntap-text SHOP\nwait 1");
  EXPECT_THAT(drive::open_popups(), IsEmpty()) << "the mask holds while the notice closes";
  const auto& heroes = field().ui_scene().tab_levelup().rows();
  host.drag(hand(), {hand().x, 100}, 0.5);
  EXPECT_EQ(heroes.offset(), 0) << "the list stays locked although the column has been closed and opened";
  follow_the_guide();
  EXPECT_EQ(state()["levels"], nlohmann::json({2, 1}));
  expect_free_play();
}

TEST_F(Journey, NoTapBesideAClosingPopupAndNoSecondFingerLeadsTheGuideAstray) {
  // Thirty taps on the menu tab while a popup is still closing; none of them may reach it.
  const auto tap_menu_tab_for_a_second = [&] {
    for (int taps = 0; taps < 30; ++taps) play("tap 418 36");
  };
  play("until screen 5\nwait 1\ntap 400 300\nuntil popup 7\nwait 1\ntap-text I got it");
  tap_menu_tab_for_a_second();
  follow_the_guide(STEP_HERO1_LEVELUP2);
  play("away 600\nuntil popup 8\nwait 2\ntap-text Confirm");
  tap_menu_tab_for_a_second();
  ASSERT_EQ(intro().current_step(), STEP_HERO1_LEVELUP2);

  const point hand = host.to_pixels(intro().display()->tapped_points().at(0));
  // Both fingers go down on the same button before either is lifted, so that two taps end at
  // nearly the same time.
  for (const int finger : {0, 1}) host.press(hand, finger);
  for (const int finger : {0, 1}) host.release(hand, finger);
  EXPECT_EQ(intro().current_step(), STEP_CONTROLLER_HIDE_CLICK2);
  follow_the_guide();
  // Both fingers bought a level, so the hero ends at 3 instead of 2, while the guide moved on by a
  // single step.
  EXPECT_EQ(state()["levels"], nlohmann::json({3, 1}));
  expect_free_play();
}

TEST_F(Journey, ASidePanelLeftOpenDoesNotLiftTheMaskFromTheRest) {
  reach_the_intro();
  // Opened from code, as the mask would keep a tap from doing it. The list must afterwards hold
  // this popup, 9, and nothing else.
  ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_PLAY_LOG);
  play("wait 1\ntap-text SHOP\nwait 1");
  EXPECT_THAT(drive::open_popups(), ElementsAre(9));
}

TEST_F(Journey, AnIntroThatEndsWhileItsGuidesLoadLetsGoOfTheScreen) {
  play("until screen 5\nwait 1\nrestart\nuntil screen 1\nwait 2");
  // Started and ended with no frame in between, so that the end comes before the guides are there.
  intro().start(TYPE_INTRO);
  intro().end();
  expect_free_play();
}

TEST_F(Journey, ASecondStartFindsTheSameGameAndPaysForTheTimeAway) {
  reach_the_intro();
  follow_the_guide();
  host.deactivate();
  const nlohmann::json before = state();
  const double rate = logic::game::save_data::getInstance().bonus_gold();
  // Closing the game from the background must not cost the time already spent there.
  host.wait(600);
  host.exit();

  play("restart\nuntil screen 2\nuntil screen 1");
  const nlohmann::json after = state();
  for (const char* kept : {"stage", "levels", "dps", "touch_damage"}) EXPECT_EQ(after[kept], before[kept]) << kept;
  // 600 seconds were spent in the background and about 15 more pass around the restart. The
  // tolerance accepts pay for 610 to 620 seconds.
  EXPECT_NEAR(after["gold"].get<double>() - before["gold"].get<double>(), rate * 615, rate * 5);
  play("until popup 8\nwait 2\ntap-text Confirm\nwait 1");
  expect_free_play();
}

TEST_F(Journey, TheEndingResurrectsOnceAndStartsAgain) {
  play("until screen 5\nwait 1");
  auto& road = logic::stage_data::stage_data_manager::getInstance();
  // Clears the stages through the manager, without fighting them, so that the restart leads to the
  // ending.
  for (int stage = 1; stage <= game_enum::FINAL_STAGE; ++stage) road.clear_stage();

  play("restart\nuntil screen 6\nwait 2\ntap 700 300\ntap 700 300\nwait 2");
  EXPECT_EQ(state()["screen"], 1);
  EXPECT_EQ(state()["stage"], 1);
  EXPECT_GT(state()["key"], 0);
  // The ending was tapped twice, but it may count as one resurrection.
  EXPECT_EQ(logic::user::user_data::getInstance().rebirth_count(), 1);
  expect_free_play();
}

}  // namespace
}  // namespace qm::test
