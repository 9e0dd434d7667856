/*
 * Checks where things land on the screen: the map behind the field, the stage number while it is
 * enlarged, and the big boss button beside the item icons. Each test runs on six combinations of
 * screen and language, resumes a game at a chosen stage, drives it by touches and frames, and
 * compares the rectangles actually drawn. The measurements are in window pixels, taken from the
 * display objects themselves.
 */
#include <fmt/core.h>

#include "game/logic/item/item_manager.hpp"
#include "game/obj/monster/ui/live_monster.hpp"
#include "game/obj/monster/ui/monster_list.hpp"
#include "game/stages/game/scene/bg_scene.hpp"
#include "scenarios/hud_scenario.hpp"

namespace qm::test {
namespace {

struct screen {
  int width, height;
  const char* language;
};

/// The field on every shape of screen that the Layout spans, from 4:3 to 20:9, in a short and a long language.
class Layout : public hud_scenario, public ::testing::WithParamInterface<screen> {
 protected:
  Layout() : hud_scenario(options_of(GetParam())) {}

  // Static because it runs while the base class is still waiting for its options.
  static headless_options options_of(const screen& shown) {
    headless_options options;
    options.width = shown.width;
    options.height = shown.height;
    options.language = shown.language;
    return options;
  }

  /// Taps the monster, if one is there, then lets a frame pass.
  void tap_monster() {
    if (const auto* monster = field().monster_list().monster()) {
      host.press(monster->global_bounds().center());
      host.release(monster->global_bounds().center());
    }
    host.frames();
  }

  static int stage() { return logic::stage_data::stage_data_manager::getInstance().current_stage(); }

  /// What the stage line draws: its number, then its unit.
  static std::pair<rect, rect> stage_line() {
    std::vector<rect> drawn;
    for (const visible_text& each : visible_texts()) {
      // Picks texts by their place in the display tree, not by content, so it works in both
      // languages. The result relies on drawing order, number first and unit second; any other
      // count than two throws instead of comparing the wrong boxes.
      if (each.field->is_within(hud().stage_info())) drawn.push_back(each.bounds);
    }
    if (drawn.size() != 2) throw std::runtime_error("the stage line draws no number and unit");
    return {drawn[0], drawn[1]};
  }
};

TEST_P(Layout, TheMapKeepsItsShapeAndJustCoversTheScreenAboutItsCentre) {
  const auto [width, height, language] = GetParam();
  resume({.stage = 2});
  host.wait(1);
  const rect drawn = field().bg_scene().bg().children().front()->global_bounds();
  constexpr double NEAR = 1e-6;
  // The `.0` matters: in whole numbers 960 / 540 would be 1 instead of about 1.78.
  EXPECT_NEAR(drawn.width / drawn.height, 960.0 / 540, NEAR);
  EXPECT_NEAR(drawn.center().x, width / 2.0, NEAR);
  EXPECT_NEAR(drawn.center().y, height / 2.0, NEAR);
  EXPECT_GE(drawn.width, width - NEAR);
  EXPECT_GE(drawn.height, height - NEAR);
  // At least one side must fit exactly. On 1024x768 the map is drawn about 1365x768, giving ratios
  // of 1.33 and 1; on 1600x720 it is 1600x900, giving 1 and 1.25.
  EXPECT_NEAR(std::min(drawn.width / width, drawn.height / height), 1, NEAR) << "no larger than it must be";
}

TEST_P(Layout, TheStageNumberPopsWithoutTouchingItsUnit) {
  // Level 4000 makes the taps strong enough to leave stage 2 well within the limit of 1000, which
  // keeps a stuck fight from looping forever.
  resume({.stage = 2, .levels = {{0, 4000}}});
  for (int taps = 0; stage() == 2; ++taps) {
    ASSERT_LT(taps, 1000);
    tap_monster();
  }
  // Has to follow the loop directly, while the number is still enlarged; otherwise the frames
  // below would compare boxes at rest and prove little.
  ASSERT_GT(hud().stage_info().children().front()->scale_x, 1.5) << "the number pops";
  for (int frame = 0; frame < 45; ++frame) {
    const auto [number, unit] = stage_line();
    ASSERT_TRUE(number.intersected(unit).empty()) << "after " << frame << " frames";
    EXPECT_LT(number.right(), unit.x);
    host.frames();
  }
}

TEST_P(Layout, TheBigBossButtonClearsTheItemIconsWithTheColumnOpenAndClosed) {
  resume({.stage = 16});
  logic::game::save_data::getInstance().set_is_losing_big_boss(true);
  // The flag was set behind the button's back, so the button is told to look at it again.
  hud().hud_btm().refresh_play_big_boss_btn();
  for (const int item : {0, 1}) logic::item::item_manager::getInstance().use_item(item);
  host.wait(1.5);
  const auto& icons = hud().item_cooltime().children();
  ASSERT_EQ(icons.size(), 2U);
  const display_object& button = hud().hud_btm().play_big_boss_btn();
  ASSERT_TRUE(button.visible);
  // Each round checks first and taps afterwards: the first sees the column open and closes it, the
  // second sees it closed and opens it again.
  for (const point toggle : {CLOSE_COLUMN, OPEN_COLUMN}) {
    for (const auto& icon : icons) EXPECT_TRUE(icon->global_bounds().intersected(button.global_bounds()).empty());
    tap(toggle);
    host.wait(0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         ::testing::Values(screen{1024, 768, "en"}, screen{1280, 720, "en"}, screen{1600, 720, "en"},
                                           screen{1024, 768, "de"}, screen{1280, 720, "de"}, screen{1600, 720, "de"}),
                         [](const auto& shown) {
                           return fmt::format("{}_{}x{}", shown.param.language, shown.param.width, shown.param.height);
                         });

}  // namespace
}  // namespace qm::test
