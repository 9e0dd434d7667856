/*
 * Drives the game's popups by taps, holds, drags and the back key on a headless host, and checks
 * which popups are live, what the visible texts say and what became of stage, gold and gems. A
 * test mostly starts from a chosen saved game, with the fight paused where coins would blur the
 * sums. The helper tap waits a second after touching, so that the next check sees a settled
 * screen; where two touches must come close together, host.tap is called directly instead. Pages
 * that the game asks to open are gathered in a list and not looked up anywhere else.
 */
#include <fmt/core.h>

#include "engine/display/text_field.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/rebirth/rebirth_manager.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/ui/common/info_cost.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"
#include "game/ui/user_pic/user_pic.hpp"
#include "host/common/visible_texts.hpp"
#include "scenarios/field_scenario.hpp"

namespace qm::test {
namespace {

using enum popup_enums;
using logic::game::game_manager;
using logic::levelup::levelup_info_manager;
using logic::shop::shop_manager;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::amount_text;

// Places on a screen of 16:9.
constexpr point BUFF_TAB{180, 35}, MENU_TAB{420, 35}, ACHIEVEMENTS{495, 195};
constexpr point FIRST_PORTRAIT{80, 125}, SECOND_PORTRAIT{80, 305}, FIRST_ROW_BUTTON{384, 128};
constexpr point PANEL_CLOSE{444, 38}, SHOP_CLOSE{904, 43}, MORE_GAMES_CLOSE{914, 36}, CORNER{950, 530};

/// Each popup is opened as a player opens it.
class Popups : public field_scenario {
 protected:
  using field_scenario::field_scenario;

  static std::vector<popup_enums> open() { return ui::popup::gpu::popup_manager::getInstance().live_ids(); }
  static bool reads(std::string_view text) { return find_text(text).has_value(); }
  static int level_of(int index) { return levelup_info_manager::getInstance().get_lv(index); }
  static const auto& mercenary(int index) { return logic::levelup::data::local_data::getInstance().data()[index]; }

  /// With the fight held still, so that no coin changes the sums.
  void resume_paused(const saved_game& saved = {}) {
    resume(saved);
    field().set_pause(true);
    pages_heard_ = game_manager::getInstance().on(game_enum::EVENT_SHOW_WEBPAGE,
                                                  [this](const std::string& url) { pages.push_back(url); });
  }

  /// These wait for whatever opens or closes.
  void tap(point place) {
    // host.tap alone adds no wait of a second. Tests of double taps use it for the first touch and
    // this helper for the second, so that both land before anything has settled.
    host.tap(host.to_pixels(place));
    host.wait(1);
  }
  void tap(std::string_view text) {
    tap_text(text);
    host.wait(1);
  }
  void scroll_down() { play("drag 200 500 200 100 1\nwait 2"); }

  std::vector<std::string> pages;

 private:
  // Declared after pages, so it is destroyed before the vector that its listener writes to.
  connection pages_heard_;
};

class DebugPopups : public Popups {
 protected:
  DebugPopups() : Popups({}, "local") {}
};

TEST_F(Popups, DigitHelpClosesOnlyByItsButtonAndLeadsToTheTutorial) {
  play("until screen 5\nwait 1\ntap 400 300\nuntil popup 7\nwait 1");
  tap(CORNER);
  EXPECT_THAT(open(), ElementsAre(POPUP_DIGIT_HELP));

  // The tutorial must not begin while the popup is still going away: 0.3 seconds after the tap the
  // step is still null, and a second later the popup is gone and the step is 0.
  play("tap-text I got it\nwait 0.3");
  EXPECT_TRUE(state()["tutorial_step"].is_null());
  host.wait(1);
  EXPECT_THAT(open(), IsEmpty());
  EXPECT_EQ(state()["tutorial_step"], 0);
}

TEST_F(Popups, ResurrectionIsRefusedBelowTheLowestStage) {
  // One stage short of the 80 that the message names, with gems at hand that the refused taps must
  // leave untouched.
  resume_paused({.stage = 79, .ruby = 500});
  tap(BUFF_TAB);
  tap(FIRST_ROW_BUTTON);
  EXPECT_TRUE(reads("Resurrection will be available from 80miles."));
  // These are the places of the three resurrection buttons in the next test; here a tap on them
  // must change neither stage nor gems.
  for (const double left : {90, 240, 390}) tap({left, 440});
  EXPECT_EQ(state()["stage"], 79);
  EXPECT_EQ(user().ruby(), 500);

  tap(PANEL_CLOSE);
  EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Popups, EachWayOfResurrectingPaysWhatItSaysOnce) {
  using logic::formula::formula_values;
  // One row for each button. The cost is a pointer to the formula value that holds the price, and
  // nullptr marks the free way. The second row, for example, expects twice the keys, 500 gems less
  // rebirth_x2_cost and no gold left; the third expects the plain keys and all 7 gold kept.
  const struct {
    point button;
    double key_factor;
    double formula_values::*cost;
    double gold_left;
  } ways[] = {{{90, 440}, 1, nullptr, 0},
              {{240, 440}, 2, &formula_values::rebirth_x2_cost, 0},
              {{390, 440}, 1, &formula_values::rebirth_with_gold_cost, 7}};

  for (const auto& way : ways) {
    resume_paused({.stage = 121, .gold = 5, .ruby = 500});
    const double keys = logic::rebirth::rebirth_manager::getInstance().calc_earn_key(121);
    tap(BUFF_TAB);
    tap(FIRST_ROW_BUTTON);
    // The game was resumed with 5 gold, so reading "+7 GOLD" shows that the open popup follows the
    // purse and does not keep the sum it was opened with.
    user().set_gold(7);
    EXPECT_TRUE(reads("Rewards : " + amount_text(keys) + " Keys"));
    EXPECT_TRUE(reads("+7 GOLD"));

    // Two taps with no second between them. If the second were also obeyed, the price would be
    // taken twice and the gem count below would be off.
    host.tap(host.to_pixels(way.button));
    tap(way.button);
    // Only the absence of this popup is asked for, because a resurrection can bring up the review
    // popup in its place.
    EXPECT_THAT(open(), testing::Not(testing::Contains(POPUP_REBIRTH)));
    EXPECT_EQ(state()["stage"], 1);
    EXPECT_NEAR(user().key(), keys * way.key_factor, 1);
    EXPECT_EQ(user().ruby(), 500 - (way.cost ? logic::formula::values().*way.cost : 0));
    EXPECT_EQ(user().gold(), way.gold_left);
  }
}

TEST_F(Popups, AShortageLeavesTheResurrectionOpenAndAResurrectionAsksForAReview) {
  resume_paused({.stage = 81});
  tap(BUFF_TAB);
  tap(FIRST_ROW_BUTTON);
  // The saved game names no gems, so the doubled keys cannot be paid for. The refusal must lead
  // back to the same popup, from which the free way is then taken.
  tap("X2 Keys");
  EXPECT_TRUE(reads("You need more Gem."));
  tap("Confirm");
  EXPECT_THAT(open(), ElementsAre(POPUP_REBIRTH));

  tap({90, 440});
  tap(CORNER);
  EXPECT_THAT(open(), ElementsAre(POPUP_REVIEW));
  tap("REVIEW US");
  EXPECT_THAT(open(), IsEmpty());
  EXPECT_THAT(pages, ElementsAre(enums::market_url()));
  EXPECT_TRUE(logic::game::save_data::getInstance().did_review());
}

class PopupsOnScreen : public Popups {
 protected:
  // Rendering is switched on because the test on this fixture reads colours from screenshots.
  PopupsOnScreen() : Popups(rendering()) {}
};

TEST_F(PopupsOnScreen, TheFieldStaysInSightBehindTheReviewFromOneRunToTheNext) {
  resume_paused({.stage = 81});
  tap(BUFF_TAB);
  tap(FIRST_ROW_BUTTON);
  // host.tap is used without the usual second of waiting, so that the screenshots begin while one
  // popup is still giving way to the other.
  host.tap(host.to_pixels({90, 440}));
  // 150 frames in steps of 3 give 50 screenshots, enough to catch a dark gap that lasts only a few
  // frames.
  for (int frame = 0; frame < 150; frame += 3) {
    host.frames(3);
    // The right edge of the map, beside both popups.
    const bitmap shown = host.screenshot();
    for (const int y : {shown.height / 3, shown.height / 2}) {
      const std::uint32_t color = color_at(shown, shown.width - 8, y);
      // The brightest channel must exceed 24. A colour of 0x102030 has the channels 16, 32 and 48
      // and passes with 48, while black gives 0 and fails. The first shift needs no mask, as
      // color_at leaves the top byte zero.
      EXPECT_GT(std::max({color >> 16, color >> 8 & 0xFF, color & 0xFF}), 24u) << "frame " << frame << ", y " << y;
    }
  }
  EXPECT_THAT(open(), ElementsAre(POPUP_REVIEW));
  EXPECT_EQ(state()["stage"], 1);
}

TEST_F(Popups, TheShopSellsTheGoldThatItShows) {
  resume_paused({.stage = 99, .ruby = 10});
  const double shown = shop_manager::getInstance().calc_earn_gold(logic::shop::shop_enum::TYPE_GOLD1);
  tap("SHOP");
  EXPECT_TRUE(reads(amount_text(shown)));

  // The stage moves on while the shop is open. The sale must still pay the amount on display,
  // which was worked out for stage 99.
  logic::stage_data::stage_data_manager::getInstance().clear_stage();
  tap({162, 263});
  EXPECT_EQ(user().gold(), shown);
  EXPECT_EQ(user().ruby(), 0);
  EXPECT_TRUE(reads("You've purchased Gold."));
  tap("Confirm");

  // The first purchase used up all 10 gems, so this one is refused: the gold stays as it was and a
  // message lies over the shop.
  tap({162, 263});
  EXPECT_EQ(user().gold(), shown);
  EXPECT_THAT(open(), ElementsAre(POPUP_COMMON, POPUP_SHOP));
  tap("Confirm");
  // A tap outside leaves the shop open; its close button is what ends it.
  tap(CORNER);
  EXPECT_THAT(open(), ElementsAre(POPUP_SHOP));
  tap(SHOP_CLOSE);
  EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Popups, AGemPackIsCreditedUnderTheEyesOfTheShop) {
  resume_paused({.ruby = 3});
  tap("SHOP");
  EXPECT_TRUE(reads("$99.99")) << "the list price of a pack on sale";
  tap("$9.99");
  play("until text Buy\nwait 1\ntap-text Buy\nuntil popup 11\nwait 1");
  EXPECT_TRUE(reads("You've purchased Gems."));
  // The 3 gems held at the start and the 210 of the pack make 213.
  EXPECT_TRUE(reads("213"));
  tap(CORNER);
  EXPECT_THAT(open(), ElementsAre(POPUP_SHOP));
}

TEST_F(Popups, ThePlayLogCountsOnWhileItIsOpen) {
  resume_paused();
  tap(MENU_TAB);
  scroll_down();
  tap("VIEW");
  EXPECT_TRUE(reads("1/38"));
  EXPECT_TRUE(reads("1mile"));

  // No wait stands between these setters and the reads, so the open log has to take up each change
  // at once. A distance of 1001 is expected to read as 1000miles, one less than was set.
  user().set_best_distance(1001);
  user().set_monster_total_kill_count(1234567);
  EXPECT_TRUE(reads("1,234,567"));
  EXPECT_TRUE(reads("1000miles"));
  tap("Confirm");
  EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Popups, TheLanguagePickerChangesAllThatIsOnTheScreenAtOnce) {
  resume_paused();
  host.wait(5);
  tap(FIRST_PORTRAIT);
  tap(MENU_TAB);
  tap("CHANGE");

  // The picker goes on showing each language under its own name, so these texts are exempt from
  // the search for leftover English.
  std::vector<std::string> names;
  for (unsigned id = 0; id < lang_enum::LANG_COUNT; ++id) {
    names.push_back(lang_manager::getInstance().str_lang(static_cast<lang_enum::language>(id)));
  }
  tap_text("русский");
  for (const visible_text& shown : visible_texts()) {
    const std::string& text = shown.field->text();
    const bool is_name = std::count(names.begin(), names.end(), text) > 0 || text.find("Unity") != std::string::npos;
    if (is_name) continue;
    // Matches three letters in a row of which the last two are small, or four capitals in a row.
    // "Gold" and "CHANGE" are caught as untranslated, while short marks such as "MAX" or "Lv" may
    // stay.
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[A-Za-z][a-z]{2}|[A-Z]{4}")));
    EXPECT_EQ(shown.field->missing_glyphs(), 0) << text;
  }

  tap("English");
  EXPECT_TRUE(reads("SELECT LANGUAGE"));
  tap(PANEL_CLOSE);
  // The mercenary card was opened before the picker and has to outlive it.
  EXPECT_THAT(open(), ElementsAre(POPUP_INFO_MERCENARY));
}

TEST_F(Popups, AMultiLevelupBuysOnceAtThePriceShown) {
  resume_paused({.gold = 100});
  // Drags the list down to its top, then holds the button of the first row for 0.7 seconds; the
  // long press opens the popup where a tap would not.
  play("drag 200 150 200 500 1\nwait 2\nhold 384 128 0.7\nwait 1");
  ASSERT_THAT(open(), ElementsAre(POPUP_MULTI_LEVELUP));
  const double cost = logic::levelup::levelup_manager::getInstance().calc_cost_total(0, 2, 51);
  // With 100 gold the price cannot be met, so the level has to stay at 1.
  tap(amount_text(cost));
  EXPECT_EQ(level_of(0), 1);

  // Gold for a million such purchases, so that a second one could not fail for want of money and
  // would show in both level and gold.
  user().set_gold(cost * 1e6);
  // The place is looked up once, before the first tap, so that the second touch lands on the same
  // spot even if the text there has changed by then.
  const point step = find_text(amount_text(cost)).value().bounds.center();
  host.tap(step);
  host.tap(step);
  host.wait(1);
  EXPECT_EQ(level_of(0), 51);
  EXPECT_EQ(user().gold(), cost * 1e6 - cost);
  EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Popups, AMultiLevelupStopsAtTheHighestLevel) {
  // So much gold that the highest level, and not the price, is what limits the steps.
  resume_paused({.levels = {{0, 4974}}, .gold = 1e300});
  ui::popup::gpu::popup_manager::getInstance().show(POPUP_MULTI_LEVELUP, mercenary_arg{0});
  host.wait(1);
  const auto steps_at_max = [] {
    const auto texts = visible_texts();
    return std::count_if(texts.begin(), texts.end(), [](const auto& each) { return each.field->text() == "MAX"; });
  };
  EXPECT_EQ(steps_at_max(), 5);

  // A level is gained beside the open popup, from 4974 to 4975. The tap then has to count from the
  // new level and ends at 4976, which also puts one more step out of reach: 6 read MAX instead of
  // 5.
  levelup_info_manager::getInstance().add_level(0, 1);
  tap({96, 284});
  EXPECT_EQ(level_of(0), 4976);
  EXPECT_EQ(steps_at_max(), 6);
}

TEST_F(Popups, TheCardChangesMercenaryInPlaceAndNeverShowsTheWrongFace) {
  resume_paused();
  tap(FIRST_PORTRAIT);
  const auto name = find_text(mercenary(0).name());
  ASSERT_TRUE(name && reads(mercenary(0).desc()));
  // Relies on the picture being the last child of the parent that the name has too; the cast
  // throws std::bad_cast if that order changes. Both name and portrait are used again after the
  // card has changed, so it must be refilled and not built anew.
  const auto& portrait = dynamic_cast<const ui::user_pic&>(*name->field->parent()->children().back());
  EXPECT_TRUE(portrait.children().at(0)->visible);

  tap(SECOND_PORTRAIT);
  EXPECT_EQ(name->field->text(), mercenary(1).name());
  EXPECT_TRUE(portrait.children().at(0)->visible);

  // A picture that cannot be decoded must leave the portrait hidden; otherwise the face of the
  // mercenary before would stand under the new name.
  write_cache("images/overview_img/levelup/9.png", "not a picture");
  ui::popup::gpu::popup_manager::getInstance().show(POPUP_INFO_MERCENARY, mercenary_arg{9});
  host.wait(1);
  EXPECT_FALSE(portrait.children().at(0)->visible);

  tap({720, 270});
  EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Popups, TheOfflineNoticeTellsTheLatestPayout) {
  resume({.stage = 60, .levels = {{1, 10}}});
  logic::game::save_data::getInstance().set_bonus_gold(1234);
  // The notice of the first absence is not closed, so the second payout arrives while it is open
  // and must replace its amount without adding another popup.
  for (const double seconds : {3600, 7200}) {
    const double before = user().gold();
    host.away(seconds);
    // Taken before the wait, since the fight is not paused here and could earn more gold in that
    // second.
    const double paid = user().gold() - before;
    host.wait(1);
    EXPECT_GT(paid, 0);
    EXPECT_THAT(open(), ElementsAre(POPUP_EARN_GOLD));
    const auto label = find_text("Earn gold");
    ASSERT_TRUE(label);
    EXPECT_EQ(dynamic_cast<const text_field&>(*label->field->parent()->children().back()).text(), amount_text(paid));
  }
  tap(CORNER);
  EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Popups, AClaimedAchievementShowsItsReward) {
  resume_paused({.stage = 60, .levels = {{1, 10}}});
  tap(ACHIEVEMENTS);
  // Tries eight rows on each page, at heights 100 to 520 in steps of 60, and scrolls on until a
  // claim opens a popup. Thirty pages bound the search if none does.
  for (int page = 0; page < 30 && open().empty(); ++page) {
    for (double y = 100; y < 540 && open().empty(); y += 60) tap({384, y});
    if (open().empty()) scroll_down();
  }
  EXPECT_THAT(open(), ElementsAre(POPUP_TAKE_REWARD));
  // Which achievement is claimed first is left open, so the gem count decides which of the two
  // messages is expected.
  EXPECT_TRUE(reads(user().ruby() > 0 ? "You received Gems." : "You received Gold."));
  tap("Confirm");
  EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Popups, ASlainDragonLeavesItsHeartToAMercenary) {
  // Mercenary 1 is the one given levels here, and its name and job are expected in the message
  // about the heart.
  resume({.stage = 100, .levels = {{1, 1}}});
  levelup_info_manager::getInstance().add_level(1, 1500);
  user().refresh_damage();
  play("until popup 10\nwait 1");
  EXPECT_TRUE(reads(fmt::format("{}.{} receieved a Dragon Heart and feels {}times stronger.", mercenary(1).name(),
                                mercenary(1).job(), logic::config_data::values().dragon_heart_add_ratio)));
  tap(CORNER);
  EXPECT_THAT(open(), ElementsAre(POPUP_DRAGON_HEART));
  tap("Confirm");
  EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Popups, TheBackKeyAsksBeforeItQuits) {
  resume_paused();
  play("back\nwait 1");
  tap("VIEW");
  tap("VIEW");
  EXPECT_THAT(pages, ElementsAre(settings::URL_KORAVEL_GAMES, settings::URL_KORAVEL_GAMES));
  tap("No");
  EXPECT_THAT(open(), IsEmpty());

  // The second back key follows the No without a wait, so it arrives while the popup may still be
  // closing and has to ask again, not quit.
  play("back\nwait 1\ntap-text No\nback\nwait 1");
  EXPECT_FALSE(host.has_quit());
  tap("Yes");
  EXPECT_TRUE(host.has_quit());
}

TEST_F(Popups, TheBackKeyAsksOverTheShop) {
  resume_paused();
  tap("SHOP");
  play("back\nwait 1");
  tap("No");
  EXPECT_THAT(open(), ElementsAre(POPUP_SHOP));
  play("back\nwait 1");
  tap("Yes");
  EXPECT_TRUE(host.has_quit());
}

TEST_F(DebugPopups, MoreGamesPaysLikeAVideoOnceItHasBeenWatched) {
  resume_paused({.stage = 21});
  const double reward = logic::reward::reward_manager::getInstance().calc_ad_reward();
  tap(MENU_TAB);
  tap({384, 365});
  // Closing before the video has been opened pays nothing and leaves the popup where it is.
  tap(MORE_GAMES_CLOSE);
  EXPECT_THAT(open(), ElementsAre(POPUP_MORE_GAMES));
  tap({480, 300});
  EXPECT_THAT(pages, ElementsAre(settings::URL_VBM_GOOGLE_PLAY));

  host.wait(0.5);
  // Closed with two quick taps; gold equal to a single reward shows that the second one did not
  // pay again.
  host.tap(host.to_pixels(MORE_GAMES_CLOSE));
  tap(MORE_GAMES_CLOSE);
  EXPECT_EQ(user().gold(), reward);
  EXPECT_THAT(open(), ElementsAre(POPUP_SHOW_AD_COMPLETE));
  tap("Confirm");
  EXPECT_THAT(open(), IsEmpty());
}

TEST_F(DebugPopups, AResetWaitsToBeConfirmed) {
  resume_paused({.stage = 21});
  tap("RESET");
  EXPECT_THAT(open(), ElementsAre(POPUP_COMMON_CONFIRM));
  EXPECT_EQ(state()["stage"], 21);
  tap("Yes");
  EXPECT_THAT(open(), IsEmpty());
  EXPECT_EQ(state()["stage"], 1);
}

}  // namespace
}  // namespace qm::test
