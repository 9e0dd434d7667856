/*
 * Checks the prices, the damage and the purchase of mercenaries against the small tables of the
 * fixture, where index 0 is the hero. Prices and damage are worked out first without buying; the
 * later tests then buy or add levels and look at gold, events, records and hearts. A changed row
 * or factor in the fixture moves these numbers.
 */
#include "game/core/rules_fixture.hpp"
#include "game/logic/leaderboard/leaderboard_manager.hpp"
#include "game/logic/levelup/data/local_data.hpp"

namespace qm::test {
namespace {

using Mercenaries = rules_fixture;
using leaderboard::leaderboard_manager;

std::vector<double> first_prices(int index) {
  std::vector<double> prices;
  for (int level = 1; level <= 7; ++level) prices.push_back(hiring().calc_cost(level, index));
  return prices;
}

TEST_F(Mercenaries, PricesRoundAtEveryLevelAndAMilestoneCostsExtraOnce) {
  // Each price is the one before it times 1.07 for the hero, rounded: 10, 10.7 to 11, 11.77 to 12.
  // Others use 1.08, and the last row 1.1.
  EXPECT_THAT(first_prices(0), ElementsAre(10, 11, 12, 13, 14, 15, 16));
  // Level 3 is a milestone and costs ten times its 17. The next price grows from the 17 and not
  // from the 170, so it is 18.
  EXPECT_THAT(first_prices(1), ElementsAre(15, 16, 170, 18, 19, 21, 23));
  EXPECT_THAT(first_prices(4), ElementsAre(174, 1880, 203, 219, 237, 256, 276));
  EXPECT_THAT(first_prices(5), ElementsAre(587, 646, 711, 782, 860, 946, 1041));
  // Both ends count: levels 2, 3 and 4 cost 16 + 170 + 18 = 204. A range that ends before it
  // begins costs nothing.
  EXPECT_EQ(hiring().calc_cost_total(1, 2, 4), 204);
  EXPECT_EQ(hiring().calc_cost_total(1, 11, 10), 0);
}

TEST_F(Mercenaries, APriceDoesNotDependOnWhatWasAskedBefore) {
  // The expected price is built up level by level with rounding at each step; one power of 1.08
  // rounded at the end would differ. The calls in mixed order must not disturb it.
  double price = 28;
  for (int level = 2; level <= 5000; ++level) price = round_half_up(price * 1.08);
  for (const int level : {700, 3, 4999}) hiring().calc_cost(level, 2);
  EXPECT_EQ(hiring().calc_cost(5000, 2), price);
  // Level 5000 is the last, and -1 stands for no price.
  EXPECT_EQ(hiring().calc_cost(5001, 2), -1);
}

TEST_F(Mercenaries, DamageFollowsLevelAndMilestones) {
  // The hero's damage grows by half from level 11 on: 15, 22.5 to 23, 34.5 to 35. Mercenary 3
  // deals 19 a level, so level 9 gives 171. Milestones double it at 10, to 380, and triple that at
  // 50: 19 * 50 * 2 * 3 = 5700. Mercenary 4 has a milestone of value 0, which does not wipe out
  // its damage.
  const std::tuple<int, int, double> cases[] = {{0, 10, 10},   {0, 11, 15}, {0, 12, 23},  {0, 13, 35},  {1, 3, 15},
                                                {2, 1, 9},     {5, 1, 140}, {3, 9, 171},  {3, 10, 380}, {3, 49, 1862},
                                                {3, 50, 5700}, {4, 2, 94},  {3, 5001, -1}};
  for (const auto& [index, level, damage] : cases) {
    EXPECT_EQ(hiring().calc_damage(index == 0 ? 0 : 1, level, index), damage) << index << " at level " << level;
  }

  const auto& row = *levelup::data::local_data::getInstance().get_data_using_index(3);
  // The milestone at level 30 has kind -1 and is left out, so the one at 50 moves up to position
  // 2. A result of -1 means that there is none.
  for (const auto& [level, last, next] : {std::tuple{9, -1, 0}, {10, 0, 1}, {49, 1, 2}, {50, 2, -1}}) {
    EXPECT_EQ(row.get_last_complete_passive_buff_index(level), last);
    EXPECT_EQ(row.get_next_passive_buff_index(level), next);
  }
}

TEST_F(Mercenaries, ARefusedPurchaseChangesNothing) {
  wallet().set_gold(30);
  const std::string before = whole_game();
  EXPECT_EQ(hiring().buy_level(1, 0), BUY_FAIL_STRANGE_VALUE);
  EXPECT_EQ(hiring().buy_level(6), BUY_FAIL_NOT_EXIST);
  // The hero already has level 1, so 5000 more would pass the top. The largest int must be refused
  // in the same way, though adding 1 to it overflows.
  EXPECT_EQ(hiring().buy_level(0, 5000), BUY_FAIL_MAX);
  EXPECT_EQ(hiring().buy_level(0, std::numeric_limits<int>::max()), BUY_FAIL_MAX);
  EXPECT_THAT(popups, IsEmpty());
  // Two levels cost 15 + 16 = 31, one more than the wallet holds. Only this refusal shows the
  // player a message.
  EXPECT_EQ(hiring().buy_level(1, 2), BUY_FAIL_COST_SHORTAGE);
  EXPECT_EQ(last_message(), "no gold");
  EXPECT_EQ(whole_game(), before);
}

TEST_F(Mercenaries, APurchaseIsAnnouncedOnceAndInOrder) {
  using user::user_data;
  // Exactly enough for two levels of mercenary 1, at 15 and 16, and one of the hero, at 11, so the
  // gold ends at 0.
  wallet().set_gold(31 + 11);
  listen(wallet(), user_data::EVENT_REFRESH_GOLD, user_data::EVENT_REFRESH_DPS, user_data::EVENT_REFRESH_TOUCH_DAMAGE,
         user_data::EVENT_REFRESH_PLAY_LOG);
  listen(hiring(), levelup::levelup_manager::EVENT_REFRESH);
  listen(hub(), game_enum::EVENT_TRACK_EVENT);
  std::vector<int> submitted;
  const auto boards = leaderboard_manager::getInstance().on(
      leaderboard_manager::EVENT_RECORD, [&](const auto& record) { submitted.push_back(record.value); });

  EXPECT_EQ(hiring().buy_level(1, 2), BUY_OK);
  EXPECT_THAT(heard, ElementsAre("refresh_gold", "refresh_dps", "refresh_touch_damage", "event_refresh",
                                 "refresh_play_log", "event_track_event"));
  EXPECT_EQ(hiring().buy_level(0), BUY_OK);
  road().clear_stage();
  road().clear_stage();

  EXPECT_EQ(wallet().gold(), 0);
  EXPECT_EQ(wallet().dps(), 10);
  EXPECT_EQ(wallet().levelup_total_count(), 3);
  EXPECT_EQ(progress().get_current_value(6), 3);
  EXPECT_EQ(progress().get_current_value(8), 2);
  // The mercenary's levels are not submitted, or they would come first.
  EXPECT_THAT(submitted, ElementsAre(2, 2, 3)) << "the hero's level, then the two stages entered";
  EXPECT_EQ(stored("levelup_data"), R"({"i":{"0":{"h_dh":0,"i":0,"l":2},"1":{"h_dh":0,"i":1,"l":2}},"l_i_i":0})");
}

TEST_F(Mercenaries, ADragonHeartGoesToTheLastHiredWithoutOne) {
  company().add_level(1, 3);
  company().add_level(3, 1);
  // The last index points at mercenary 4, who is not hired and so must not get a heart.
  hiring().set_last_item_index(4);
  EXPECT_EQ(hiring().find_dragon_heart_taker(105), std::nullopt);
  EXPECT_EQ(hiring().find_dragon_heart_taker(1000), std::nullopt);
  EXPECT_EQ(hiring().calc_damage(1, 2, 3), 38);

  // The highest hired index comes first. Once 3 has a heart the next goes to 1, and then there is
  // nobody left.
  for (const int expected : {3, 1}) {
    EXPECT_EQ(hiring().find_dragon_heart_taker(100), expected);
    EXPECT_TRUE(company().take_dragon_heart(expected));
  }
  EXPECT_EQ(hiring().find_dragon_heart_taker(100), std::nullopt);
  EXPECT_FALSE(company().take_dragon_heart(3));
  // Level 3 of mercenary 1 gives 15 and level 1 of mercenary 3 gives 19; a heart multiplies each
  // by 1.5.
  EXPECT_EQ(wallet().dps(), (15 + 19) * 1.5);
  EXPECT_EQ(company().get_total_gold_add_value(), 7);
  EXPECT_EQ(hiring().calc_damage(1, 2, 3), 57);
}

TEST_F(Mercenaries, LoadingAnotherGameForgetsTheOldHearts) {
  save_data_abstract& slot = *hub().get_save_data_instance("levelup_data");
  company().add_level(3, 1);
  // Saved before the heart is given. Loading this must take back the damage from 57 to 38, so
  // nothing of the heart may stay behind in memory.
  const std::string without_heart = slot.make_save_str();
  company().take_dragon_heart(3);
  EXPECT_EQ(hiring().calc_damage(1, 2, 3), 57);

  ASSERT_TRUE(slot.load_internal(without_heart));
  EXPECT_EQ(hiring().calc_damage(1, 2, 3), 38);
}

}  // namespace
}  // namespace qm::test
