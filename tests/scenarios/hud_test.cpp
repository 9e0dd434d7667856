/*
 * Plays the in-game HUD as a player would, by tapping, dragging and holding, and compares what
 * rows, counters and gauges show with what the game logic holds afterwards. A scenario starts with
 * `resume`, which sets the stage, levels and balances, then opens a tab, looks up a row by its
 * title and taps the row's button. Offers are read before the tap, because a purchase rewrites the
 * row for the next level. The state lies in singleton managers, so a test can also set a balance
 * or a level directly to reach a case quickly. Rows are looked up again after a restart instead of
 * being kept across it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "game/logic/achievement/achievement_enum.hpp"
#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/achievement/data/local_data.hpp"
#include "game/logic/buff/buff_enum.hpp"
#include "game/logic/buff/buff_info_manager.hpp"
#include "game/logic/buff/data/local_data.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/item/data/local_data.hpp"
#include "game/logic/item/item_enum.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/levelup/levelup_enum.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/logic/skill/data/local_data.hpp"
#include "game/logic/stage_data/battle_rules.hpp"
#include "game/logic/util/util_time.hpp"
#include "game/obj/monster/ui/monster_list.hpp"
#include "game/ui/common/info_cost.hpp"
#include "host/posix/disk.hpp"
#include "scenarios/hud_scenario.hpp"

namespace qm::test {
namespace {

using namespace logic;
using namespace ::testing;
using game::game_manager;
using nlohmann::json;
using ui::amount_text;
using util::util_time::time_to_str_brief;

// Adds what the scenarios below share: the price and level of a mercenary, the number of rows in
// the hero tab, and a purchase loop that serves both buffs and upgrade items.
class HudPlay : public hud_scenario {
 protected:
  // `level` is the level to be reached, not the present one: the tests set the gold to
  // `level_cost(5, 1)` and expect one tap to take mercenary 1 from 4 to 5.
  static double level_cost(int level, int mercenary) {
    return levelup::levelup_manager::getInstance().calc_cost(level, mercenary);
  }
  static int level_of(int mercenary) { return levelup::levelup_info_manager::getInstance().get_lv(mercenary); }
  // Counts the rows attached to the list at its present scroll position, so it suits a short list
  // that has not been scrolled.
  static std::size_t revealed() { return hud().tab_levelup().rows().attached_rows().size(); }

  /// Buys three levels of a bonus in percent, and checks each against what the row promised. `gauge` gives the balance
  /// and the effect.
  void buy_as_shown(const display_object& row, const std::string& name, const std::function<point()>& gauge) {
    // The bonus must stand at level 0 beforehand, as the first purchase has to read "Lv.1". The
    // balance must cover three levels, or a refused tap would leave the title behind the loop.
    for (int level = 1; level <= 3; ++level) {
      // Copied before the tap, because the same row shows the next offer afterwards.
      const auto shown = texts_of(row);
      const point before = gauge();
      tap(button_of(row));
      const point after = gauge();
      // `x` is the balance and falls, `y` is the effect and rises, hence the opposite order of the
      // two subtractions. A balance going from 900 to 890 and an effect from 0 to 5 require the
      // row to have offered 10 and "+5%".
      EXPECT_THAT(shown, IsSupersetOf({amount_text(before.x - after.x), fmt::format("+{:g}%", after.y - before.y)}));
      EXPECT_EQ(texts_of(row)[0], fmt::format("{} Lv.{}", name, level));
      EXPECT_THAT(texts_of(row)[1], HasSubstr(fmt::format("{:g}%", after.y)));
    }
  }
};

TEST_F(HudPlay, GoldRevealsMercenariesForGoodAndARowSellsWhatItShows) {
  resume({.stage = QUIET_STAGE});
  const display_object& pip = find_row(hud().tab_levelup(), "Pip");
  // Without gold the tap must be ignored quietly: no level and no popup.
  tap(button_of(pip));
  EXPECT_EQ(revealed(), 2u);
  EXPECT_EQ(level_of(1), 0);
  EXPECT_EQ(state()["popups"], json::array());

  // Gold enough for the first level of mercenary 2 is what brings the count from two rows to four;
  // nothing has been bought yet.
  user().set_gold(level_cost(1, 2));
  EXPECT_EQ(revealed(), 4u);
  user().set_gold(level_cost(1, 1));
  const auto offer = texts_of(pip);
  tap(button_of(pip));
  EXPECT_EQ(user().gold(), 0);
  // The expected dps is worked out after the tap, so the offer made at level 0 is held against the
  // whole dps that the hire led to.
  EXPECT_THAT(offer,
              IsSupersetOf<std::string>({"Lv.0", "HIRE", amount_text(level_cost(1, 1)), amount_text(user().dps())}));

  // The gold is set to exactly the price of the next level, so a balance of 0 after the tap proves
  // both that the level was sold and that nothing else was charged. The assertions stop at the
  // first level that differs, as the later ones would fail in its wake.
  for (int level = 2; level <= 30; ++level) {
    user().set_gold(level_cost(level, 1));
    const auto shown = texts_of(pip);
    const double price = user().gold(), dps = user().dps();
    tap(button_of(pip));
    ASSERT_EQ(level_of(1), level);
    ASSERT_EQ(user().gold(), 0);
    // From level 2 on the row offers the rise in total dps with a plus sign, so the total before
    // the tap is subtracted from the total after it.
    ASSERT_THAT(shown, IsSupersetOf({amount_text(price), "+" + amount_text(user().dps() - dps)}));
  }
  EXPECT_THAT(texts_of(hud().hud_btm()), Contains(amount_text(user().dps())));

  // The last purchase spent all the gold, so a row found after the restart cannot owe its place to
  // the present balance. The lookup itself is the check.
  restart_to_fight();
  find_row(hud().tab_levelup(), "Isolde");
}

TEST_F(HudPlay, OnlyALevelThatIsBoughtPlaysTheLevelUpEffect) {
  resume({.stage = QUIET_STAGE, .levels = {{0, 9}}});
  // Pays for two levels, so that the first tap leaves gold over and the second cannot be turned
  // down merely for an empty purse.
  user().set_gold(level_cost(11, 0) + level_cost(12, 0));
  // The reference goes on filling as events arrive. Recording starts before the first tap, and the
  // same list is read after both.
  auto& effects = record(game_manager::getInstance(), game_enum::EVENT_PLAY_LEVELUP_EFFECT);
  const point button = button_of(find_row(hud().tab_levelup(), "Rowan"));
  tap(button);
  EXPECT_THAT(effects, ElementsAre(0));

  // The row still offers a level when the hero has reached the last one by another way.
  levelup::levelup_info_manager::getInstance().add_level(0, levelup::levelup_enum::MAX_LEVEL - level_of(0));
  // Neither the gold nor the list of effects may change with this tap: a level beyond the last is
  // not sold, although the button still takes the touch.
  const double gold = user().gold();
  tap(button);
  EXPECT_EQ(user().gold(), gold);
  EXPECT_THAT(effects, ElementsAre(0));
}

TEST_F(HudPlay, MilestonesLightUpMoveOnByGroupsAndTheLastLevelReadsMax) {
  resume({.stage = QUIET_STAGE});
  const auto& milestones = levelup::data::local_data::getInstance().data()[0].passive_data_vec;
  const display_object& hero = find_row(hud().tab_levelup(), "Rowan");
  // Gives the hero the levels up to one below the target for nothing, then buys the last one
  // through the button. For a target of 10 with the hero at 1, it adds 10 - 1 - 1 = 8 levels, sets
  // the gold to the price of level 10 and taps. It can only go upwards, so the calls below run in
  // rising order.
  const auto buy_level = [&](int level) {
    levelup::levelup_info_manager::getInstance().add_level(0, level - 1 - level_of(0));
    user().set_gold(level_cost(level, 0));
    tap(button_of(find_row(hud().tab_levelup(), "Rowan")));
    ASSERT_EQ(level_of(0), level);
  };
  // With the arrow held, the strip shows levels; those reached are white.
  const auto colour_of = [&](std::size_t milestone) {
    // The arrow lies 140 units below the top of the hero's row, so the point follows the row
    // instead of being fixed on the screen.
    const point arrow = host.to_pixels({60, in_units(hero.global_bounds()).y + 140});
    host.press(arrow);
    // Has to be read while the arrow is held. A milestone outside the group on show has no such
    // text, which gives `nullopt` instead of a colour.
    const auto cell = find_text(fmt::format("Lv\n{}", milestones[milestone].lv));
    const auto colour = cell ? std::optional(cell->field->color()) : std::nullopt;
    // Lets go before returning, so that the next tap or press starts with no finger down.
    host.release(arrow);
    return colour;
  };

  EXPECT_EQ(colour_of(0), ui::RUST);
  buy_level(milestones[0].lv);
  EXPECT_EQ(colour_of(0), ui::WHITE);
  EXPECT_EQ(colour_of(1), ui::RUST);
  // Reaching the milestone at index 4 moves the strip on to the next group: that one is gone from
  // view, and the one at index 5 appears, still unlit.
  buy_level(milestones[4].lv);
  EXPECT_EQ(colour_of(4), std::nullopt);
  EXPECT_EQ(colour_of(5), ui::RUST);

  // After the last milestone there is no group to move on to, so here the milestone just reached
  // stays in view and turns white.
  buy_level(levelup::levelup_enum::MAX_LEVEL);
  EXPECT_EQ(colour_of(milestones.size() - 1), ui::WHITE);
  EXPECT_EQ(texts_of(hero).back(), "MAX");
}

TEST_F(HudPlay, AHoldOffersManyLevelsAPortraitItsCardAndADragNeither) {
  resume({.stage = QUIET_STAGE, .gold = 1e9});
  const display_object& hero = find_row(hud().tab_levelup(), "Rowan");
  // Starts on the button and ends elsewhere after a second, so it must count neither as a tap nor
  // as a hold. The next line does the same from the portrait.
  host.drag(host.to_pixels(button_of(hero)), host.to_pixels({384, 400}), 1);
  drag({80, 120}, 40);
  play("wait 1");
  EXPECT_EQ(state()["popups"], json::array());

  // A plain tap on the portrait, at the point where the drag began, does open popup 4. The restart
  // then clears the screen for the hold.
  play("tap 80 120\nuntil popup 4\nrestart\nuntil screen 1\nwait 1");
  host.hold(host.to_pixels(button_of(find_row(hud().tab_levelup(), "Rowan"))), 2);
  // `json{6}` is an array with one element, so this also says that no second popup is open. The
  // level staying at 1 shows that letting go after a hold does not buy as well.
  EXPECT_EQ(state()["popups"], json{6});
  EXPECT_EQ(level_of(0), 1);
}

TEST_F(HudPlay, BuffsCostAndGiveWhatTheirRowsShow) {
  resume({.stage = QUIET_STAGE, .key = 900});
  tap(TAB_BUFFS);
  for (const auto& buff : buff::data::local_data::getInstance().data()) {
    if (buff.index == 0) continue;
    // Keys go into `x` and the effect into `y`, as `buy_as_shown` takes the price from the fall in
    // one and the gain from the rise in the other.
    buy_as_shown(find_row(hud().tab_buff(), buff.name()), buff.name(), [&] {
      return point{user().key(), buff::buff_info_manager::getInstance().get_effect_value(buff.index)};
    });
  }

  // With no keys left, two refused purchases in a row must end with one popup open, not a stack of
  // two.
  user().set_key(0);
  tap(button_of(find_row(hud().tab_buff(), "Hourglass")));
  tap(button_of(find_row(hud().tab_buff(), "Resurrection")));
  play("wait 1");
  EXPECT_EQ(state()["popups"], json{2});
}

TEST_F(HudPlay, UpgradeItemsCostAndGiveWhatTheirRowsShowUpToMax) {
  resume({.stage = QUIET_STAGE, .ruby = 900});
  tap(TAB_ITEMS);
  auto& owned = item::item_info_manager::getInstance();
  for (const auto& item : item::data::local_data::getInstance().data()) {
    // The other items have no level and no growing effect for `buy_as_shown` to follow; they are
    // covered by the scenarios on video, money and timed items.
    if (!item.is_upgrade_item) continue;
    buy_as_shown(find_row(hud().tab_item(), item.name()), item.name(), [&] {
      return point{user().ruby(), static_cast<double>(owned.get_effect_value(item.index))};
    });
  }

  user().set_ruby(1e6);
  const display_object& hat = find_row(hud().tab_item(), "Wizard's Hat");
  // Goes on tapping with plenty of rubies, so that the cap and not the balance ends the purchases.
  // If the cap is ever raised beyond what 60 taps can reach, the count here has to grow too.
  for (int taps = 0; taps < 60; ++taps) tap(button_of(hat));
  EXPECT_EQ(owned.get_lv(item::item_enum::TYPE_HAT), item::item_enum::MAX_LEVEL_HAT);
  EXPECT_EQ(texts_of(hat).back(), "MAX");
}

TEST_F(HudPlay, MoreDpsFromAnItemAlsoRaisesTheTapDamageThatTakesAShareOfIt) {
  resume({.stage = QUIET_STAGE, .levels = {{1, 200}}, .ruby = 900, .key = 900});
  tap(TAB_BUFFS);
  const auto* share = buff::data::local_data::getInstance().get_data_using_index(buff::buff_enum::TYPE_4);
  tap(button_of(find_row(hud().tab_buff(), share->name())));
  // The buff must already turn part of the dps into tap damage, otherwise the comparison further
  // down would prove nothing.
  ASSERT_GT(buff::buff_info_manager::getInstance().get_effect_value(buff::buff_enum::TYPE_4), 0);

  tap(TAB_ITEMS);
  const auto* more_dps = item::data::local_data::getInstance().get_data_using_index(item::item_enum::TYPE_3);
  const std::pair before{user().dps(), user().touch_damage()};
  tap(button_of(find_row(hud().tab_item(), more_dps->name())));
  ASSERT_GT(user().dps(), before.first);
  EXPECT_GT(user().touch_damage(), before.second);
  // Tap damage is a stored figure. Working it out again must give the same number, which shows
  // that buying the item had already brought it up to date.
  const double shown = user().touch_damage();
  user().refresh_damage();
  EXPECT_EQ(user().touch_damage(), shown);
}

TEST_F(HudPlay, MoneyAndVideoButtonsAskTheDeviceOnATapButNotOnAScroll) {
  resume({.stage = QUIET_STAGE});
  auto& purchases = record(shop::shop_manager::getInstance(), shop::shop_manager::EVENT_BUY_CASH_ITEM);
  auto& videos = record(game_manager::getInstance(), game_enum::EVENT_SHOW_ADS);
  // Starts a scroll of 32 units right on the button and expects no new request of either kind,
  // then taps the same button. The requests are added up, so one helper serves both the shop and
  // the videos.
  const auto scroll_then_tap = [&](const display_object& row) {
    const auto requests = purchases.size() + videos.size();
    drag(button_of(row), -32);
    EXPECT_EQ(purchases.size() + videos.size(), requests);
    tap(button_of(row));
  };

  tap(TAB_ITEMS);
  scroll_then_tap(find_row(hud().tab_item(), "Candy"));
  play("until text Buy\ntap-text Buy\nwait 2");
  EXPECT_TRUE(user().has_candy());
  // Candy is already owned, so the second tap must not ask the shop again: the list still holds a
  // single purchase.
  tap(button_of(find_row(hud().tab_item(), "Candy")));
  EXPECT_THAT(purchases, ElementsAre("candy"));

  const std::string watch_video = "wait 10";
  scroll_then_tap(find_row(hud().tab_item(), "Lucky Clover"));
  play(watch_video);
  EXPECT_THAT(texts_of(find_row(hud().tab_item(), "Lucky Clover")), Contains("IN USE"));

  tap(TAB_MENU);
  const display_object& free_gold = find_row(hud().tab_menu(), "FREE GOLD I");
  // Read before the video, since the row no longer offers the reward once it has been paid. The
  // wallet starts empty, so the whole balance afterwards must equal this text.
  const std::string promised = texts_of(free_gold).back();
  scroll_then_tap(free_gold);
  play(watch_video);
  EXPECT_EQ(amount_text(user().gold()), promised);
  EXPECT_THAT(texts_of(free_gold), Not(Contains("GO")));
  // The long absence outlasts the pause between two videos, and the button returns without the
  // panel being opened again.
  play("away 100000\nwait 2");
  EXPECT_THAT(texts_of(free_gold), Contains("GO"));
}

TEST_F(HudPlay, ATimedItemCountsDownInItsRowAndHasAnIconUntilItEnds) {
  resume({.stage = QUIET_STAGE});
  tap(TAB_ITEMS);
  const display_object& potion = find_row(hud().tab_item(), "Fury Potion");
  const auto& table = item::data::local_data::getInstance();
  // The table gives the duration in minutes, while the countdown and `host.wait` work in seconds.
  const double seconds = table.get_data_using_index(0)->duration * 60;
  item::item_manager::getInstance().use_item(0);
  // The extra 0.2 seconds keep the reading clear of the moment when the 65th second ticks over.
  play("wait 65.2");
  EXPECT_THAT(texts_of(potion), IsSupersetOf<std::string>({"IN USE", time_to_str_brief(seconds - 65)}));

  item::item_manager::getInstance().use_item(1);
  play("wait 2");
  // A reference to the live list: the checks further down see it shrink without fetching it again.
  const auto& icons = hud().item_cooltime().children();
  ASSERT_EQ(icons.size(), 2u);
  // The second icon stands 60 units to the left of the first.
  EXPECT_EQ(icons[1]->x, -60);

  // Adds up to 65.2 + 2 + (seconds - 65), which is 2.2 seconds more than the potion lasts. The
  // other item was started 65.2 seconds later and is still running, so its icon has to slide into
  // the free place at 0.
  host.wait(seconds - 65);
  EXPECT_THAT(texts_of(potion), Not(Contains("IN USE")));
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0]->x, 0);
}

TEST_F(HudPlay, ABigBossBeatenByTheFirstHitOfBothVideoItemsShowsItsClockUntilItFalls) {
  std::map<int, int> levels;
  // Twelve mercenaries at a high level give enough dps, together with both items, to beat the boss
  // of stage 220 with the first hit.
  for (int mercenary = 0; mercenary < 12; ++mercenary) levels[mercenary] = 540;
  resume({.stage = 220, .levels = levels});
  tap(TAB_ITEMS);
  for (const char* item : {"Fury Potion", "Lucky Clover"}) {
    tap(button_of(find_row(hud().tab_item(), item)));
    play("wait 10");
  }

  const auto& boss_gauge = hud().hp_gauge();
  ASSERT_TRUE(host.wait_until([&] { return field().game_data().is_special_boss_phase() && boss_gauge.visible; }));
  // A precondition: if the boss survived, its clock would go on counting and the fixed text
  // expected below would be wrong.
  ASSERT_TRUE(field().monster_list().is_dead()) << "the first hit was to beat the boss";
  // The clock has counted the boss's first frame, and stops there.
  const std::string stopped =
      fmt::format("{:.1f}sec", stage_data::battle_rules::time_limit(field().game_data().stage_level) - 0.1);
  // Advances frame by frame, as the clock could otherwise vanish for a moment unnoticed. The gauge
  // sets the end: as long as it is visible the clock must be too, with the time unchanged.
  for (int frame = 0; boss_gauge.visible; ++frame, host.frames()) {
    ASSERT_TRUE(hud().boss_timer().visible) << "frame " << frame;
    EXPECT_THAT(texts_of(hud().boss_timer()), ElementsAre(stopped)) << "frame " << frame;
  }
  EXPECT_FALSE(hud().boss_timer().visible) << "once the boss falls";
}

TEST_F(HudPlay, PicturesThatTheAtlasLacksDrawNothingAndAreCounted) {
  resume({.stage = QUIET_STAGE});
  const std::set<std::string> lacking{"controller/ui_bot_back",
                                      "controller/paper01",
                                      "controller/lvup_off",
                                      "controller/arrow",
                                      "stat/dps",
                                      "achieved",
                                      "ad"};
  // The atlas is changed on disk before the restart, so that the restarted game meets the
  // shortened list.
  const std::string atlas_file = enums::cached_image("atlas/ingame4.xml");
  std::istringstream atlas(read_file(atlas_file).value());
  std::string kept;
  for (std::string line; std::getline(atlas, line);) {
    const auto name = line.find("name=\"");
    // `name="` is six characters long, hence the 6s. With the match at 10, `name="ad"` has its
    // text at 16 and its closing quote at 18, and 18 - 10 - 6 gives the length 2. Lines without a
    // name are kept. The filter goes line by line and relies on each picture having a line of its
    // own.
    if (name == std::string::npos || !lacking.contains(line.substr(name + 6, line.find('"', name + 6) - name - 6))) {
      kept += line + '\n';
    }
  }
  ASSERT_TRUE(write_file(atlas_file, kept));

  restart_to_fight();
  // Opens the panels that use the removed pictures, since a picture is counted when it is asked
  // for.
  for (const point panel : {TAB_HEROES, TAB_ITEMS, ACHIEVEMENTS}) {
    tap(panel);
    play("wait 1");
  }
  std::vector<std::string> counted;
  for (const std::string& name : lacking) counted.push_back("texture ingame4:" + name);
  // The order is free but the number is not: a picture missing through many frames must be listed
  // once, and no other picture may be listed.
  EXPECT_THAT(missed(), UnorderedElementsAreArray(counted));
  EXPECT_EQ(drive::current_screen(), 1);
}

TEST_F(HudPlay, EverySkillIsLockedThenReadyThenCountsDownAndComesBack) {
  resume({.stage = QUIET_STAGE, .ruby = 900});
  const auto& skills = skill::data::local_data::getInstance().data();
  tap(SKILLS);
  EXPECT_THAT(texts_of(find_row(hud().tab_skill(), skills.back().name())), IsSupersetOf({"REQUIRED", "5TH Resurrect"}));

  // Meets the condition of the last skill. The scenario then goes to another tab and back before
  // it expects the rows to be unlocked.
  user().set_rebirth_count(skills.back().rebirth_count);
  tap(TAB_HEROES);
  tap(SKILLS);
  for (const auto& skill : skills) {
    const display_object& row = find_row(hud().tab_skill(), skill.name());
    const std::string cooldown = time_to_str_brief(skill.cooltime * 60);
    EXPECT_THAT(texts_of(row), IsSupersetOf<std::string>({"Cooldown : " + cooldown, "USE"}));
    tap(button_of(row));
    // The second tap falls into the cooldown and must do nothing. The ruby balance after the loop
    // would show it if that tap had been charged.
    tap(button_of(row));
    EXPECT_THAT(texts_of(row), IsSupersetOf<std::string>({"COOL DOWN", cooldown}));
    play("wait 3");
    // The cooldown is given in minutes: one of 10 reads as 600 seconds at first and as 597 after
    // this wait.
    EXPECT_EQ(texts_of(row).back(), time_to_str_brief(skill.cooltime * 60 - 3));
  }
  // One paid skill accounts for the whole difference, so the others cost no rubies.
  EXPECT_EQ(user().ruby(), 900 - formula::values().skill_power_up2_cost);

  play("away 100000\nwait 2");
  for (const ui::list_item* row : hud().tab_skill().rows().attached_rows()) {
    EXPECT_THAT(texts_of(*row), Not(Contains("COOL DOWN")));
  }
}

TEST_F(HudPlay, ASkillCooldownIsWrittenInTheUnitsOfEveryLanguage) {
  resume({.stage = QUIET_STAGE});
  const auto& first = skill::data::local_data::getInstance().data().front();
  // Padded to two digits, so 5 minutes become "05" before the unit of the language is added.
  const std::string minutes = fmt::format("{:02}", first.cooltime);
  for (unsigned id = 0; id < lang_enum::LANG_COUNT; ++id) {
    lang_manager::getInstance().set_lang(static_cast<lang_enum::language>(id));
    // Leaves the skills and opens them again, so that the row is read after the change of
    // language.
    tap(TAB_HEROES);
    tap(SKILLS);
    const std::string unit = text_of(lang_enum::TXT_TIME_MIN_BRIEF);
    EXPECT_THAT(texts_of(find_row(hud().tab_skill(), first.name())),
                Contains(text_of(lang_enum::TXT_COOLTIME, {minutes + unit})))
        << LANGUAGES[id].suffix;
  }
}

TEST_F(HudPlay, AnAchievementFollowsTheTapsAndPaysOnce) {
  resume({.stage = QUIET_STAGE});
  const auto& goal = *achievement::data::local_data::getInstance().get_data_using_index(100);
  tap(ACHIEVEMENTS);
  const display_object& row = find_row(hud().tab_achievement(), goal.name());
  // One tap short of the goal: with a count of 10 the loop runs 9 times and the row must read
  // "[9/10]". The button is then pressed too early and may not pay.
  for (int taps = 1; taps < goal.count; ++taps) tap({720, 250});
  tap(button_of(row));
  EXPECT_THAT(texts_of(row), Contains(fmt::format("[{}/{}]", goal.count - 1, goal.count)));
  // Gold and rubies are added together so that the test does not depend on which of them the
  // reward is paid in.
  EXPECT_EQ(user().gold() + user().ruby(), 0);

  tap({720, 250});
  EXPECT_EQ(texts_of(row).back(), amount_text(goal.reward_count));
  tap(button_of(row));
  play("until popup 13\nwait 1\ntap 20 20\nwait 1");
  // A second tap after the reward popup must not pay again, so the sum stays at one reward.
  tap(button_of(row));
  EXPECT_EQ(user().gold() + user().ruby(), goal.reward_count);
  EXPECT_THAT(texts_of(row), Not(Contains("GET")));
}

TEST_F(HudPlay, TheSwitchesFlipAndOnlySwitchingTheSoundOffIsHeard) {
  resume({.stage = QUIET_STAGE});
  tap(TAB_MENU);
  const display_object& music = find_row(hud().tab_menu(), "BGM");
  tap(button_of(music));
  // The last text belongs to the button and names the state it would switch to, the opposite of
  // the status beside it.
  EXPECT_THAT(texts_of(music), ElementsAre("BGM", "Current BGM : OFF", "ON"));
  EXPECT_FALSE(game::save_data::getInstance().use_bgm());

  const display_object& sound = find_row(hud().tab_menu(), "SOUND");
  const int played = host.audio().times_played();
  // The first round switches the sound off and is heard, the second switches it on in silence. The
  // expected count is therefore one more than at the start in both rounds.
  for (const char* status : {"Current Sound: OFF", "Current Sound: ON"}) {
    tap(button_of(sound));
    EXPECT_THAT(texts_of(sound), Contains(status));
    EXPECT_EQ(host.audio().times_played(), played + 1);
  }
}

TEST_F(HudPlay, TheColumnKeepsItsTabWhenItClosesButNotASidePanel) {
  resume({.stage = QUIET_STAGE});
  // Gives the centre of the "SHOP" label, which shows how far the bottom bar has moved. The label
  // must be on screen, as the result of the search is used unchecked.
  const auto shop_x = [] { return in_units(find_text("SHOP")->bounds).center().x; };
  tap(TAB_ITEMS);
  tap(CLOSE_COLUMN);
  EXPECT_NEAR(shop_x(), enums::WIDTH() / 2, 2);
  EXPECT_FALSE(find_text("Candy"));
  // With the column closed, a tap at this point must not bring up the skills.
  tap(SKILLS);
  EXPECT_FALSE(find_text("War Cry"));

  tap(OPEN_COLUMN);
  EXPECT_NEAR(shop_x(), enums::WIDTH() / 2 + 240, 2);
  EXPECT_TRUE(find_text("Candy"));

  tap(SKILLS);
  tap(ACHIEVEMENTS);
  EXPECT_FALSE(find_text("Candy") || find_text("War Cry"));
  tap(CLOSE_COLUMN);
  tap(OPEN_COLUMN);
  // A side panel was the last thing open, so the column comes back with the heroes, neither with
  // that panel nor with the items chosen before it.
  EXPECT_TRUE(find_text("Rowan.Hero"));
  EXPECT_FALSE(find_text("GET"));
  tap(ACHIEVEMENTS);
  EXPECT_TRUE(find_text("GET"));
}

TEST_F(HudPlay, TheCountersStartAtTheWalletAndCountToEachNewBalance) {
  resume({.stage = QUIET_STAGE, .ruby = 5e9 + 0.7, .key = 12});
  // The order is gold, keys, rubies. Five billion and 0.7 reads "5c": the fraction is dropped.
  EXPECT_THAT(texts_of(hud().stat()), ElementsAre("0", "12", "5c"));
  user().set_gold(1500);
  play("wait 0.25");
  // A quarter of a second brings the counter halfway to 1500, within 60. Below 1000 the text has
  // no letter, so it converts to a number directly. Another 0.3 seconds take it past the end of
  // the count.
  EXPECT_NEAR(std::stod(texts_of(hud().stat())[0]), 750, 60);
  play("wait 0.3");
  EXPECT_EQ(texts_of(hud().stat())[0], "1.5a");
}

TEST_F(HudPlay, TheTimerRoundsDownAndTheGaugeSlides) {
  resume({.stage = QUIET_STAGE});
  hud().boss_timer().show();
  // 4.99 must not be rounded up to "5.0sec". The colour turns red below 5, so exactly 5.0 is still
  // white.
  for (const auto& [seconds, text] : {std::pair{30.0, "30.0sec"}, {4.99, "4.9sec"}, {5.0, "5.0sec"}}) {
    hud().boss_timer().set_info(seconds);
    ASSERT_TRUE(find_text(text)) << seconds;
    EXPECT_EQ(find_text(text)->field->color(), seconds < 5 ? 0xFF0000 : ui::WHITE);
  }

  hud().hp_gauge().reset(12000, 12000);
  EXPECT_THAT(texts_of(hud().hp_gauge()), ElementsAre("12.0a"));
  // The gauge needs about a second to fall to the new value: after 0.5 seconds 12000 has become
  // 6000, and after 1.1 it is empty and shows no number.
  hud().hp_gauge().set_info(0);
  play("wait 0.5");
  EXPECT_THAT(texts_of(hud().hp_gauge()), ElementsAre("6.0a"));
  play("wait 0.6");
  EXPECT_THAT(texts_of(hud().hp_gauge()), IsEmpty());
}

TEST_F(HudPlay, LeavingTheFieldFromAnyPanelLeavesNothingBehind) {
  resume({.stage = QUIET_STAGE, .gold = 1e9});
  item::item_manager::getInstance().use_item(0);
  reward::reward_manager::getInstance().show_ad_complete(0);
  play("wait 1\ntap 20 20\nwait 1");

  std::optional<census> first;
  for (const point panel : {TAB_HEROES, TAB_BUFFS, TAB_ITEMS, TAB_MENU, SKILLS, ACHIEVEMENTS}) {
    tap(panel);
    play("drag 200 400 200 200 0.05\nscreen 7\nwait 1");
    // The first round has nothing to compare with and checks two counts taken in a row. From then
    // on `first` holds the count of the round before, so a panel that leaves something behind
    // fails in its own round.
    EXPECT_EQ(take_census(), first.value_or(take_census()));
    first = take_census();
    play("screen 1\nwait 1");
  }
}

}  // namespace
}  // namespace qm::test
