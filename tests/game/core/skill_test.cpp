/*
 * Plays skills through skill_panel(), moves time on with skills().update() or host.away(), and
 * reads the outcome from the wallet's damage figures and the remaining cooldowns. The first test
 * drives cooltime timers alone, without the fixture. Levels added through company(), items() and
 * buffs() feed the same totals, so the expected numbers hold only for the levels that a test adds.
 */
#include "game/core/rules_fixture.hpp"

namespace qm::test {
namespace {

using Skills = rules_fixture;
using namespace skill::skill_enum;
using obj::unit::cooltime;

TEST(Cooltime, TheFirstTimerToEndEndsTheStep) {
  cooltime timers;
  std::vector<double> seconds_left;
  std::vector<int> ended;
  const connections listening = {
      timers.on(cooltime::EVENT_COOLTIME_1SEC_PASSED,
                [&](const auto& timer) { seconds_left.push_back(timer.remain_time()); }),
      timers.on(cooltime::EVENT_COOLTIME_END, [&](const auto& timer) { ended.push_back(timer.type); })};

  EXPECT_FALSE(timers.add_item(0, 0));
  timers.add_item(0, 99);
  timers.add_item(1, 10);
  timers.add_item(0, 4);
  timers.update(3.5);
  EXPECT_THAT(seconds_left, ElementsAre(0.5, 6.5)) << "a restarted timer keeps its place";

  // Timer 0 ends and stops the step: the 0.5 s is not taken from timer 1, which still reads 6.5
  // and not 6. An ended timer reads -1.
  timers.update(0.5);
  EXPECT_THAT(ended, ElementsAre(0));
  EXPECT_EQ(timers.get_remain_time(0), -1);
  EXPECT_EQ(timers.get_remain_time(1), 6.5);

  // Clearing is final: even a positive time is refused afterwards.
  timers.clear();
  EXPECT_FALSE(timers.add_item(0, 1));
}

TEST_F(Skills, EveryBonusEntersTheTotalsInItsTurn) {
  company().add_level(1, 2);
  company().add_level(0, 12);
  items().add_level(item::item_enum::TYPE_3);
  buffs().add_level(buff::buff_enum::TYPE_4);
  item_shop().use_item(item::item_enum::TYPE_1);
  for (const int index : {TYPE_POWER_TOUCH, TYPE_BUFF_UP, TYPE_POWER_UP, TYPE_POWER_UP}) skill_panel().use_skill(index);
  EXPECT_DOUBLE_EQ(wallet().dps(), 234);
  EXPECT_EQ(wallet().touch_damage(), 2 * (35 + 5));
  EXPECT_FALSE(skills().is_using(TYPE_POWER_UP)) << "its period is under a second";

  // Touch damage loses its doubling and its 5 falls to 3, while dps drops to 234 / 1.5 = 156. The
  // cooldown runs on from 600 to 570.
  skills().update(30);
  EXPECT_DOUBLE_EQ(wallet().dps(), 156);
  EXPECT_EQ(wallet().touch_damage(), 35 + 3);
  EXPECT_EQ(skills().get_cooltime_remain_time(TYPE_BUFF_UP), 570);
}

TEST_F(Skills, TheLastOneNeedsResurrectionsAndThenGems) {
  wallet().set_ruby(15);
  EXPECT_FALSE(skill_panel().use_skill(TYPE_POWER_UP2));
  EXPECT_FALSE(skill_panel().use_skill(5));
  EXPECT_EQ(wallet().ruby(), 15);

  wallet().set_rebirth_count(2);
  EXPECT_TRUE(skill_panel().use_skill(TYPE_POWER_UP2));
  EXPECT_FALSE(skill_panel().use_skill(TYPE_POWER_UP2));
  EXPECT_EQ(last_message(), "no gems");
  EXPECT_NEAR(skills().get_effect_percent(TYPE_POWER_UP2), 20.5, 0.5);
}

TEST_F(Skills, CloakAndHatApplyToTheWholePeriodAfresh) {
  skill_panel().use_skill(TYPE_BUFF_UP);
  items().add_level(item::item_enum::TYPE_HAT);
  skills().recalc_duration();
  EXPECT_EQ(skills().get_info(TYPE_BUFF_UP)->duration_remain_time(), 32);

  host.away(200);
  std::vector<double> announced;
  const auto listening = skill_panel().on(skill::skill_manager::EVENT_REFRESH_COOLTIME,
                                          [&](const auto& left) { announced.push_back(left.remain_time); });
  // Each level cuts the full 600 s, not the period already shortened: 480 - 200 = 280, then 450 -
  // 200 = 250. Chained cuts would leave 360 - 200 = 160.
  for (int level = 1; level <= 2; ++level) {
    items().add_level(item::item_enum::TYPE_CLOAK);
    skills().recalc_cooltime();
  }
  EXPECT_THAT(announced, ElementsAre(280, 250));
}

TEST_F(Skills, APeriodThatEndsInTheBackgroundIsWithdrawnOnReturn) {
  company().add_level(1, 2);
  skill_panel().use_skill(TYPE_BUFF_UP);
  // The 90.4 s left of 600 are read as 90.
  host.away(509.6);
  skills().refresh();
  EXPECT_EQ(wallet().dps(), 10);
  EXPECT_EQ(skills().get_cooltime_remain_time(TYPE_BUFF_UP), 90);
}

}  // namespace
}  // namespace qm::test
