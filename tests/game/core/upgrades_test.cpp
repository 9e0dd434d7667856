/*
 * Checks the price and effect curves of buffs and items, and then the purchases that use them. A
 * purchase compares the next level's price with the balance of keys or gems, takes the payment and
 * raises the level. Timed items differ: buying one only asks for a video, and use_item() starts
 * the bonus, which items().update() or items().refresh() later ends.
 */
#include "game/core/rules_fixture.hpp"

namespace qm::test {
namespace {

using Buffs = rules_fixture;
using Items = rules_fixture;
using namespace item::item_enum;
using item::item_manager;

TEST_F(Buffs, PricesRoundAtEveryLevelAndValuesOnlyOnce) {
  // Columns are index, level, price and value; -1 means that there is none. Values for index 1 fit
  // 0.5 plus 0.25 a level, rounded at the end: level 4 is 1.25, shown as 1.3, where rounding at
  // each level would give 1.4.
  const std::tuple<int, int, double, double> cases[] = {
      {1, 1, 1, 0.5}, {1, 2, 2, 0.8}, {1, 4, 4, 1.3}, {1, 207, 207, 52}, {1, 208, 208, -1},       {2, 2, 5, 111},
      {3, 2, 9, 22},  {4, 2, 13, 15}, {5, 2, 17, 64}, {3, 501, -1, -1},  {4, 4000, 27999, 51989}, {0, 1, -1, -1}};
  for (const auto& [index, level, price, value] : cases) {
    EXPECT_EQ(buff_shop().calc_cost(index, level), price) << index << " at level " << level;
    EXPECT_EQ(buff_shop().calc_buff(index, level), value) << index << " at level " << level;
  }
}

TEST_F(Buffs, AreBoughtWithKeys) {
  company().add_level(5, 1);
  wallet().set_key(18);
  EXPECT_EQ(buff_shop().buy_level(6), BUY_FAIL_NOT_EXIST);
  EXPECT_EQ(buff_shop().buy_level(0), BUY_FAIL_COST_SHORTAGE);
  EXPECT_THAT(popups, IsEmpty());

  // The first level costs 6 of the 18 keys. The second costs 13, more than the 12 left, and this
  // time the refusal shows a message.
  EXPECT_EQ(buff_shop().buy_level(4), BUY_OK);
  EXPECT_EQ(wallet().touch_damage(), 4);
  EXPECT_EQ(buff_shop().buy_level(4), BUY_FAIL_COST_SHORTAGE);
  EXPECT_EQ(last_message(), "no keys");
  EXPECT_EQ(wallet().key(), 12);
  EXPECT_EQ(stored("buff_data"), R"({"i":{"4":{"i":4,"l":1}}})");
}

TEST_F(Items, PricesAndEffectsRoundAtEveryLevel) {
  // For index 6 the effect goes from 2.5 to 6.5, rounded to 7, and then grows by 4 a level: 7 +
  // 498 * 4 = 1999 at level 500.
  const std::tuple<int, int, double, double> cases[] = {
      {2, 0, 5, 0},     {2, 3, 11, 22}, {3, 2, 8, 13},   {6, 1, 7, 2.5},  {6, 2, 10, 7},
      {7, 2, 12, 25},   {8, 2, 14, 13}, {7, 51, -1, -1}, {8, 51, -1, -1}, {6, 500, 1504, 1999},
      {6, 501, -1, -1}, {4, 1, -1, -1}, {0, 3, 0, 10}};
  for (const auto& [index, level, price, effect] : cases) {
    EXPECT_EQ(item_shop().calc_cost(index, level), price) << index << " at level " << level;
    EXPECT_EQ(item_shop().calc_buff(index, level), effect) << index << " at level " << level;
  }
}

TEST_F(Items, UpgradesAreBoughtWithGemsUpToTheirLastLevel) {
  // Starts the cloak at its last level, 50. With no price for level 51, the purchase is refused as
  // a shortage, but without a popup.
  store_record("item_data", R"({"i": {"7": {"i": 7, "l": 50, "e_d": -1}}})");
  restart();
  wallet().set_ruby(16);
  EXPECT_EQ(item_shop().buy_level(TYPE_CLOAK), BUY_FAIL_COST_SHORTAGE);
  EXPECT_EQ(item_shop().buy_level(item_index::TYPE_CANDY), BUY_FAIL_COST_SHORTAGE);
  EXPECT_THAT(popups, IsEmpty());

  EXPECT_EQ(item_shop().buy_level(TYPE_BAG), BUY_OK);
  EXPECT_EQ(items().get_effect_value(TYPE_BAG), 2);
  EXPECT_EQ(item_shop().buy_level(TYPE_BAG), BUY_FAIL_COST_SHORTAGE);
  EXPECT_EQ(last_message(), "no gems");
  EXPECT_EQ(wallet().ruby(), 9);
}

TEST_F(Items, ATimedItemWaitsForItsVideoAndThenCountsDown) {
  company().add_level(1, 1);
  std::vector<int> rewards;
  std::vector<double> seconds_left;
  const connections listening = {
      hub().on(game_enum::EVENT_SHOW_ADS, [&](const auto& request) { rewards.push_back(request.reward_type); }),
      item_shop().on(item_manager::EVENT_REFRESH_REMAIN_TIME,
                     [&](const auto& left) { seconds_left.push_back(left.remain_time); })};
  listen(item_shop(), item_manager::EVENT_REFRESH);

  EXPECT_EQ(item_shop().buy_level(TYPE_1), BUY_OK);
  EXPECT_EQ(item_shop().buy_level(TYPE_2), BUY_OK);
  EXPECT_THAT(rewards, ElementsAre(1, 2));
  EXPECT_EQ(wallet().dps(), 5);

  item_shop().use_item(TYPE_1);
  // Of 300 s, 299.5 are left after the first step, which announces nothing because no full second
  // has passed. Then 298.75 reads 298 and 0.5 reads 0, yet the bonus holds until the time is
  // really used up.
  for (const double step : {0.5, 0.75, 298.25}) items().update(step);
  EXPECT_THAT(seconds_left, ElementsAre(298, 0));
  EXPECT_EQ(wallet().dps(), 50);
  items().update(0.5);
  EXPECT_EQ(wallet().dps(), 5);
  EXPECT_EQ(heard.size(), 2) << "at the start and at the end";
}

TEST_F(Items, APeriodThatEndsInTheBackgroundIsWithdrawnOnReturn) {
  company().add_level(1, 1);
  item_shop().use_item(TYPE_1);
  listen(item_shop(), item_manager::EVENT_REFRESH);
  host.away(179.6);
  items().refresh();
  EXPECT_EQ(items().get_duration_remain_time(TYPE_1), 120);

  // In total 299.6 of 300 s have passed, and the 0.4 s left count as none, so refresh() ends the
  // bonus. The earlier refresh() sent no event.
  host.away(120);
  items().refresh();
  EXPECT_EQ(wallet().dps(), 5);
  EXPECT_THAT(heard, ElementsAre("event_refresh"));
}

}  // namespace
}  // namespace qm::test
