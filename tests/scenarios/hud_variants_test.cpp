/*
 * Checks how the HUD differs between build modes, devices, screen sizes and languages.
 * Parameterized fixtures pass a mode and a device to `hud_scenario`, start a new game and compare
 * the menu, the shop and the ad requests with a table of expectations. Smaller fixtures cover
 * saving and loading, the gauge on one small device, and the fit of the texts in each language.
 * Lists can be longer than the screen, so `page_through` scrolls them step by step while a
 * callback reads the rows attached at that moment.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/logic/buff/buff_info_manager.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/menu/menu_enum.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/skill/skill_manager.hpp"
#include "scenarios/hud_scenario.hpp"

namespace qm::test {
namespace {

using stages::game::game_ui::tab_panel;
using ::testing::Contains;
using enum menu_enum;

/// Calls `look` at every scroll position that brings new rows into view.
void page_through(tab_panel& panel, const std::function<void()>& look) {
  panel.rows().scroll_to(0);
  // `previous` starts at 1 so that it differs from the offset 0 at the top and `look` runs at
  // least once. After that `std::exchange` yields the offset of the last step, and the loop ends
  // when a move no longer changes it, which means the end of the list.
  for (double previous = 1; std::exchange(previous, panel.rows().offset()) != panel.rows().offset();) {
    look();
    // The step must not be longer than the visible part of the list, or rows between two positions
    // would be missed.
    panel.rows().move(0, -360);
  }
}

// Gathers the record numbers in the order in which they come into view. A row can stay attached
// over two scroll positions, so a number already noted is skipped; that leaves a list that can be
// compared with the menu order.
std::vector<int> records_of(tab_panel& panel) {
  std::vector<int> records;
  page_through(panel, [&] {
    for (const ui::list_item* row : panel.rows().attached_rows()) {
      if (std::find(records.begin(), records.end(), row->record()) == records.end()) records.push_back(row->record());
    }
  });
  return records;
}

// One line of the table below: a mode and a device, and what the HUD has to list for that pair.
struct build {
  std::string mode;
  device_kind device;
  /// Between the two switches and "MORE GAMES".
  std::vector<menu_enum> menu;
  /// Of the first row of the item tab; empty where nothing is sold for money.
  std::string cash_price;
};

class HudBuild : public hud_scenario, public ::testing::WithParamInterface<build> {
 protected:
  // `GetParam` is static, so the parameter can already be read here, while the first base class is
  // still being built.
  HudBuild() : hud_scenario(on_device(), GetParam().mode) {}

  static headless_options on_device() {
    headless_options options;
    options.kind = GetParam().device;
    options.has_stand_in = false;
    return options;
  }
};

TEST_P(HudBuild, ListsWhatTheBuildAndTheDeviceHave) {
  const build& expected = GetParam();
  // Past the title, which waits for a click in a browser, and past the prologue.
  play("screen 2\nuntil screen 5\nscreen 9\nuntil screen 1\nwait 1");
  // A price in the table and the shop button go together: a build that sells nothing for money
  // must not show "SHOP" either.
  EXPECT_EQ(find_text("SHOP").has_value(), !expected.cash_price.empty());
  EXPECT_EQ(find_text("RESET").has_value(), expected.mode == "local");

  tap(TAB_MENU);
  // Puts the expected menu together from the fixed entries at both ends and those of the build.
  // The comparison covers the order as well as the contents.
  std::vector<menu_enum> menu{TYPE_BGM, TYPE_FX}, listed;
  menu.insert(menu.end(), expected.menu.begin(), expected.menu.end());
  menu.push_back(TYPE_ANOTHER_GAMES);
  for (const int record : records_of(hud().tab_menu())) listed.push_back(static_cast<menu_enum>(record));
  EXPECT_EQ(listed, menu);

  tap(TAB_ITEMS);
  // Where nothing is sold for money, the first row must be the first timed item instead of a
  // purchase.
  EXPECT_THAT(texts_of(*hud().tab_item().rows().attached_rows()[0]),
              Contains(expected.cash_price.empty() ? "Fury Potion" : expected.cash_price));

  // Recording begins after the start of the game, so that it holds just the requests made by the
  // taps below. The achievements are opened twice, with another tab in between, and one ad is due
  // on iOS and none elsewhere.
  auto& ads = record(logic::game::game_manager::getInstance(), game_enum::EVENT_SHOW_ADS);
  tap(ACHIEVEMENTS);
  tap(TAB_HEROES);
  tap(ACHIEVEMENTS);
  EXPECT_EQ(ads.size(), expected.device == device_kind::ios ? 1u : 0u);
}

// The index is part of each test name because "release_mobile" occurs twice and names must be
// unique: "release_mobile_0" is Android, "release_mobile_1" is iOS.
INSTANTIATE_TEST_SUITE_P(
    All, HudBuild,
    ::testing::Values(
        build{"release_mobile",
              device_kind::android,
              {TYPE_FREE_GOLD, TYPE_LANGUAGE, TYPE_PLAY_LOG, TYPE_RANKING},
              "$1.99"},
        build{"release_mobile",
              device_kind::ios,
              {TYPE_FREE_GOLD, TYPE_LANGUAGE, TYPE_PLAY_LOG, TYPE_RANKING, TYPE_FLY_SWATTER_RESTORE},
              "$1.99"},
        build{"local",
              device_kind::desktop,
              {TYPE_FREE_GOLD, TYPE_LANGUAGE, TYPE_PLAY_LOG, TYPE_RANKING, TYPE_SAVE, TYPE_LOAD},
              "$1.99"},
        build{"release_web_fb",
              device_kind::desktop,
              {TYPE_FREE_GOLD, TYPE_LANGUAGE, TYPE_PLAY_LOG, TYPE_SAVE, TYPE_LOAD},
              "$1.99"},
        build{"release_web_kg", device_kind::desktop, {TYPE_LANGUAGE, TYPE_PLAY_LOG, TYPE_SAVE, TYPE_LOAD}, "20"},
        build{"release_web_ng",
              device_kind::desktop,
              {TYPE_FREE_GOLD, TYPE_LANGUAGE, TYPE_PLAY_LOG, TYPE_SAVE, TYPE_LOAD},
              ""}),
    [](const auto& each) { return each.param.mode + "_" + std::to_string(each.index); });

// What the free gold row leads to in a given mode: a video, the popup with other games, or no row
// at all.
enum class free_gold { video, more_games, not_offered };

// Pairs a mode with the outcome expected there; the device options keep their defaults.
class HudFreeGold : public hud_scenario, public ::testing::WithParamInterface<std::pair<std::string, free_gold>> {
 protected:
  HudFreeGold() : hud_scenario({}, GetParam().first) {}
};

TEST_P(HudFreeGold, DoesWhatItsRowOffers) {
  constexpr int MORE_GAMES = 5, VIDEO_NOTICE = 12;
  const free_gold expected = GetParam().second;
  play("screen 2\nuntil screen 5\nscreen 9\nuntil screen 1\nwait 1");
  tap(TAB_MENU);
  const std::vector<int> listed = records_of(hud().tab_menu());
  // Counting instead of searching also catches a row that is listed twice.
  ASSERT_EQ(std::count(listed.begin(), listed.end(), static_cast<int>(TYPE_FREE_GOLD)),
            expected == free_gold::not_offered ? 0 : 1);
  // Without a row there is nothing to tap, and the lookup below would fail.
  if (expected == free_gold::not_offered) return;

  // Worked out before the tap, while the game is in the state on which the offer is based.
  const double reward = logic::reward::reward_manager::getInstance().calc_ad_reward();
  tap(button_of(find_row(hud().tab_menu(), "FREE GOLD I")));
  play("wait 1");
  if (expected == free_gold::more_games) {
    EXPECT_EQ(state()["popups"], nlohmann::json{MORE_GAMES});
  } else {
    EXPECT_TRUE(find_text("This stands in for an ad."));
    // The video has to end before it pays. The wallet of a new game is empty, so the balance must
    // then equal the reward.
    play("wait 6");
    EXPECT_EQ(state()["popups"], nlohmann::json{VIDEO_NOTICE});
    EXPECT_EQ(user().gold(), reward);
  }
}

// Each mode occurs once here, so the mode alone is enough as a test name.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, HudFreeGold,
    ::testing::Values(std::pair{"local", free_gold::more_games}, std::pair{"local_web", free_gold::more_games},
                      std::pair{"local_mobile", free_gold::video}, std::pair{"dev", free_gold::video},
                      std::pair{"tool_local", free_gold::more_games}, std::pair{"tool_release", free_gold::more_games},
                      std::pair{"release", free_gold::video}, std::pair{"release_web_fb", free_gold::more_games},
                      std::pair{"release_web_kg", free_gold::not_offered},
                      std::pair{"release_web_ng", free_gold::video}, std::pair{"release_mobile", free_gold::video}),
    [](const auto& each) { return each.param.first; });

// Runs in the "local" mode, the one in the table above that shows the reset button.
class HudDebug : public hud_scenario {
 protected:
  HudDebug() : hud_scenario({}, "local") {}
};

TEST_F(HudDebug, AGameSavedFromTheMenuComesBackAfterTheResetButtonHasWipedIt) {
  // The 77 keys mark this game: they must be gone after the reset and back after loading.
  resume({.stage = QUIET_STAGE, .key = 77});
  const auto choose_in_menu = [this](const std::string& title) {
    tap(TAB_MENU);
    // The answer to the file dialog has to be ready before the tap that opens it. Saving and
    // loading use the same file.
    host.answer_next_dialog(folder.path() / "copy.dat");
    tap(button_of(find_row(hud().tab_menu(), title)));
    play("wait 1");
  };
  choose_in_menu("SAVE DATA");

  tap(CLOSE_COLUMN);
  play("tap-text 10x\nuntil text 1x\ntap-text RESET\nwait 1\ntap-text Yes\nuntil screen 5\nwait 1");
  // Proves that the reset did wipe the game; otherwise the 77 seen at the end could be left over
  // rather than loaded.
  EXPECT_EQ(user().key(), 0);

  play("screen 9\nuntil screen 1\nwait 1");
  choose_in_menu("LOAD DATA");
  EXPECT_THAT(texts_of(hud().stat()), Contains("77"));
}

class HudWeb : public hud_scenario {
 protected:
  HudWeb() : hud_scenario({}, "release_web_fb") {}
};

TEST_F(HudWeb, TheMenuSavesOnlyWhereItsButtonTakesTheTouchAndOffersGamesForGold) {
  play("screen 2\nuntil screen 5\nscreen 9\nuntil screen 1\nwait 1");
  const std::filesystem::path copy = folder.path() / "copy.dat";
  tap(TAB_MENU);
  // The position is noted while the row is free, so that the same point can be tapped again with a
  // popup on top of it.
  const point save = button_of(find_row(hud().tab_menu(), "SAVE DATA"));

  // One prepared answer serves the whole test: the tap under the popup must not use it up, so that
  // it is still there for the second tap.
  host.answer_next_dialog(copy);
  tap(button_of(find_row(hud().tab_menu(), "PLAY LOG")));
  play("until popup 9\nwait 1");
  tap(save);
  play("tap-text Confirm\nwait 1");
  // No file yet: the popup covered the button, so the tap at its position did not save.
  EXPECT_FALSE(std::filesystem::exists(copy));

  tap(save);
  play("wait 1");
  EXPECT_TRUE(std::filesystem::exists(copy));

  // A browser has no videos.
  tap(button_of(find_row(hud().tab_menu(), "FREE GOLD I")));
  play("wait 1");
  // This is the popup with other games, the same number that `HudFreeGold` expects for this mode.
  EXPECT_EQ(state()["popups"], nlohmann::json{5});
}

/// An iOS device with a screen of that size.
headless_options ios_screen(int width, int height) {
  headless_options options;
  options.width = width;
  options.height = height;
  options.kind = device_kind::ios;
  return options;
}

// An upright iOS screen of 640 by 960, where the gauge is expected to change without sliding.
class HudLowSpec : public hud_scenario {
 protected:
  HudLowSpec() : hud_scenario(ios_screen(640, 960)) {}
};

TEST_F(HudLowSpec, TheGaugeJumpsToEachHit) {
  resume({.stage = QUIET_STAGE});
  // The upright screen shows the left of the field only.
  tap(CLOSE_COLUMN);
  hud().hp_gauge().reset(12000, 12000);
  // No wait follows, so the text must change at once. On the default device the same fall takes
  // about a second.
  hud().hp_gauge().set_info(6000);
  EXPECT_THAT(texts_of(hud().hp_gauge()), ::testing::ElementsAre("6.0a"));
  hud().hp_gauge().set_info(0);
  EXPECT_THAT(texts_of(hud().hp_gauge()), ::testing::IsEmpty());
}

class HudTexts : public hud_scenario {
 protected:
  static constexpr double SMALLEST_READABLE = 10;

  /// The narrowest layout, on the device and in the mode with the most menu rows.
  HudTexts() : hud_scenario(ios_screen(1024, 768), "local") {}

  // Checks the texts now on screen that belong to the HUD and have not been measured yet in this
  // language: large enough, no wider than their field, and with a glyph for each character.
  void expect_readable() {
    for (const visible_text& each : visible_texts()) {
      const text_field& text = *each.field;
      // The order matters: a text outside the HUD is passed over before it is noted, so it cannot
      // hide the same words inside the HUD. `insert` reports false for a text already measured.
      if (!text.is_within(hud()) || !seen.insert(text.text()).second) continue;
      EXPECT_GE(text.drawn_size(), SMALLEST_READABLE) << text.text();
      EXPECT_LE(text.text_bounds().width, text.local_bounds().width) << text.text();
      EXPECT_EQ(text.missing_glyphs(), 0) << text.text();
    }
  }

  std::set<std::string> seen;
};

TEST_F(HudTexts, FitTheirPlacesInEveryLanguageLateInTheGame) {
  // Large balances and levels make the numbers long, which is the hard case for the width check.
  // The loop below does the same for the buffs.
  resume({.stage = QUIET_STAGE, .levels = {{0, 1200}, {20, 999}}, .gold = 8.888e91, .ruby = 888888, .key = 8888888});
  user().set_rebirth_count(3);
  logic::levelup::levelup_manager::getInstance().set_last_item_index(37);
  logic::item::item_manager::getInstance().use_item(0);
  logic::skill::skill_manager::getInstance().use_skill(0);
  for (int level = 0; level < 400; ++level) {
    for (const int buff : {2, 3, 4, 5}) logic::buff::buff_info_manager::getInstance().add_level(buff);
  }

  // Neighbours in this list differ, and so do the last and the first, so each tap opens a panel
  // that is not yet open, even when the next language begins.
  const std::pair<point, tab_panel*> panels[] = {
      {TAB_BUFFS, &hud().tab_buff()}, {TAB_HEROES, &hud().tab_levelup()}, {TAB_ITEMS, &hud().tab_item()},
      {TAB_MENU, &hud().tab_menu()},  {SKILLS, &hud().tab_skill()},       {ACHIEVEMENTS, &hud().tab_achievement()}};
  for (unsigned language = 0; language < lang_enum::LANG_COUNT; ++language) {
    SCOPED_TRACE(LANGUAGES[language].table);
    // Starts anew for each language, since the same words may be drawn differently there.
    seen.clear();
    lang_manager::getInstance().set_lang(static_cast<lang_enum::language>(language));
    for (const auto& [opener, panel] : panels) {
      tap(opener);
      // Stops if the tap did not open the panel, as paging through a hidden one would check
      // nothing.
      ASSERT_TRUE(panel->visible);
      page_through(*panel, [this] { expect_readable(); });
    }
  }
}

}  // namespace
}  // namespace qm::test
