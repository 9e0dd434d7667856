/*
 * Follows money through the game: balances and payments in the wallet, gold for time away, gold
 * packs, videos, store purchases and achievement rewards. Tests change the balance through one of
 * these managers and then check three things that must agree: the balance, the popups or events
 * sent, and the JSON record in the save slot. Several tests restart in the middle, since a payment
 * counts only if it survives in the saves.
 */
#include "game/core/rules_fixture.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/shop/cash_goods_manager.hpp"

namespace qm::test {
namespace {

using Wallet = rules_fixture;
using Shop = rules_fixture;
using Achievements = rules_fixture;
using namespace achievement::achievement_enum;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using user::user_data;

TEST_F(Wallet, OddPaymentsAreRefusedInSilenceAndStatisticsNeverFall) {
  wallet().set_rebirth_count(3);
  listen(wallet(), user_data::EVENT_REFRESH_GOLD, user_data::EVENT_REFRESH_PLAY_LOG);
  // With false as the second argument the gold is added without a refresh event, which is why
  // `heard` can stay empty.
  wallet().add_gold(50, false);
  wallet().set_rebirth_count(2);
  wallet().set_best_distance(0);
  EXPECT_FALSE(wallet().sub_cost(PAY_TYPE_GOLD, -1));
  EXPECT_FALSE(wallet().sub_cost(PAY_TYPE_CASH, 10));
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(popups, IsEmpty());

  // A negative balance is stored as 0. The record also shows that the count of 3 was not lowered
  // to 2.
  wallet().set_key(-5);
  EXPECT_EQ(
      stored("user_data"),
      R"({"i":{"b_d":1,"d_k":0.0,"g":50.0,"g_t":50.0,"h_c":0,"h_gt":0,"k":0.0,"l_t":0.0,"m_k":0.0,"r":0.0,"r_c":3}})");
}

TEST_F(Wallet, ABalanceThatCoinsLeaveARoundingErrorShortPaysThePriceItReadsAs) {
  // Four kills of 7 gold in coins of a third.
  for (int coin = 0; coin < 12; ++coin) wallet().add_gold(7.0 / 3, false);
  // Guards the premise: if the twelve thirds summed to exactly 28, the payment below would prove
  // nothing.
  ASSERT_LT(wallet().gold(), 28);
  EXPECT_TRUE(wallet().sub_cost(PAY_TYPE_GOLD, 28));
  EXPECT_EQ(wallet().gold(), 0);

  // A shortfall of more than a rounding error is refused in every currency, and a payment leaves nothing below 0.
  const struct {
    // The allowed gap grows with the amount. At 1e30 a balance short by 1e17 still pays, while one
    // short by 1e22 is refused, as is 18.99 for a price of 19.
    int pay_type;
    double balance, cost;
    bool pays;
  } cases[] = {{PAY_TYPE_GOLD, 18.99, 19, false},
               {PAY_TYPE_GOLD, 1e30 * (1 - 1e-8), 1e30, false},
               {PAY_TYPE_GOLD, 1e30 * (1 - 1e-13), 1e30, true},
               {PAY_TYPE_RUBY, 5 - 1e-14, 5, true},
               {PAY_TYPE_KEY, 2.9, 3, false}};
  for (const auto& [pay_type, balance, cost, pays] : cases) {
    using balance_of = double (user_data::*)() const;
    const balance_of read = pay_type == PAY_TYPE_GOLD   ? &user_data::gold
                            : pay_type == PAY_TYPE_RUBY ? &user_data::ruby
                                                        : &user_data::key;
    // All three balances get the same amount, so only the pay type decides which one is charged.
    // Popups are cleared for each case because a refusal must add exactly one.
    wallet().set_gold(balance);
    wallet().set_ruby(balance);
    wallet().set_key(balance);
    popups.clear();
    EXPECT_EQ(wallet().sub_cost(pay_type, cost), pays) << balance;
    EXPECT_EQ(popups.size(), pays ? 0u : 1u) << balance;
    EXPECT_EQ((wallet().*read)(), pays ? 0 : balance) << balance;
  }
}

TEST_F(Wallet, OfflineGoldIsPaidOnceForTheTimeAway) {
  facts().set_bonus_gold(3);
  // Pairs of seconds away and gold paid at 3 a second. 10.25 s earn 30.75, paid as 31; less than a
  // second or a clock set back earns nothing; a very long absence is capped at one hour, 10800
  // gold.
  const std::pair<double, double> cases[] = {{10.25, 31}, {0.5, 0}, {-100, 0}, {1e6, 3 * 3600}};
  for (const auto& [seconds, gold] : cases) {
    wallet().set_gold(0);
    facts().save_game_end_sec(true);
    host.set_wall_clock(hub().current_date_time() + seconds * 1000);
    EXPECT_EQ(facts().earn_bonus_gold(), gold > 0);
    // The first call uses up the time away, so asking again pays nothing.
    EXPECT_FALSE(facts().earn_bonus_gold());
    EXPECT_EQ(wallet().gold(), gold);
  }
  EXPECT_EQ(last_popup<gold_arg>(popup_enums::POPUP_EARN_GOLD).gold, 3 * 3600);
  // The total keeps both payments, because setting the balance to 0 between cases does not lower
  // it.
  EXPECT_EQ(wallet().gold_total(), 31 + 3 * 3600);
}

TEST_F(Shop, GoldPacksAreWorthLessPastStage100) {
  const auto packs = [] {
    return std::vector{store().calc_earn_gold(TYPE_GOLD1), store().calc_earn_gold(TYPE_GOLD2),
                       store().calc_earn_gold(TYPE_GOLD3), store().calc_earn_gold(TYPE_GOLD4),
                       store().calc_earn_gold(TYPE_CANDY)};
  };
  // Stage 100 still has the high amounts. One stage later the first pack falls from 140,000 to
  // 2800, a fiftieth, but the fourth only to a tenth. The last entry is no gold pack and gives 0.
  walk_to(100);
  EXPECT_THAT(packs(), ElementsAre(140'000, 2'800'000, 7'000'000, 105'000'000, 0));
  walk_to(101);
  EXPECT_THAT(packs(), ElementsAre(2800, 70'000, 233'333, 10'500'000, 0));

  wallet().set_ruby(60);
  // The pack costs 50 gems, so the 10 that remain cannot pay for a second one.
  EXPECT_TRUE(store().buy_gold_pack(TYPE_GOLD2, 70'000));
  EXPECT_FALSE(store().buy_gold_pack(TYPE_GOLD2, 70'000));
  EXPECT_EQ(wallet().ruby(), 10);
  EXPECT_EQ(wallet().gold_total(), 70'000);
}

TEST_F(Shop, AVideoPaysAShareOfTheFirstPackAndStartsItsOwnCooldown) {
  auto& rewards = reward::reward_manager::getInstance();
  EXPECT_FALSE(rewards.show_ad_complete(-1));
  EXPECT_TRUE(rewards.show_ad_complete(1));
  EXPECT_THAT(last_popup<ad_reward_arg>(popup_enums::POPUP_SHOW_AD_COMPLETE), FieldsAre(20'000, 1));
  EXPECT_EQ(wallet().gold(), 20'000);
  // The cooldown is stored as an end time for the video's own type: type 1 is blocked for 600 s,
  // while type 5 keeps its 0.
  EXPECT_EQ(facts().ad_cooltime_end_sec(1), hub().current_date_sec() + 600);
  EXPECT_EQ(facts().ad_cooltime_end_sec(5), 0);
}

TEST_F(Shop, OnlyADebugBuildGivesGoodsWithoutAStore) {
  // Columns are mode, whether the purchase is accepted, store requests sent and gems received.
  // Restarts keep the saves, so the case that pays gems stands last and cannot add to another's
  // balance.
  const std::tuple<std::string_view, bool, std::size_t, double> cases[] = {
      {conf::MODE_RELEASE, false, 0, 0}, {conf::MODE_RELEASE_WEB_NG, true, 1, 0}, {conf::MODE_LOCAL, true, 0, 1400}};
  for (const auto& [name, accepted, requests, gems] : cases) {
    mode = name;
    restart();
    heard.clear();
    listen(store(), shop::shop_manager::EVENT_BUY_CASH_ITEM);
    EXPECT_FALSE(store().buy_cash_item(TYPE_GOLD1));
    EXPECT_EQ(store().buy_cash_item(TYPE_RUBY3), accepted) << name;
    EXPECT_EQ(heard.size(), requests) << name;
    EXPECT_EQ(wallet().ruby(), gems) << name;
  }
}

TEST_F(Shop, GoodsDependOnThePlatform) {
  host.options.kind = device_kind::ios;
  restart();
  EXPECT_FALSE(store().buy_cash_item_complete("goldtrap"));
  // The name must match the platform's own goods, and this one can be owned only once, so the
  // repeated purchase is refused.
  EXPECT_TRUE(store().buy_cash_item_complete("goldtrap2"));
  EXPECT_FALSE(store().buy_cash_item_complete("goldtrap2"));
  EXPECT_THAT(stored("user_data"), HasSubstr(R"("h_c":0,"h_gt":1)"));

  mode = conf::MODE_RELEASE_WEB_KG;
  start();
  EXPECT_THAT(*shop::cash_goods_manager::getInstance().get_data(TYPE_RUBY3),
              FieldsAre(2, "ruby3", 500, 500, 1400, "USD"));
}

TEST_F(Shop, APurchaseBeforeTheRestoreWaitsForTheSavedWallet) {
  wallet().set_gold(500);
  wallet().set_ruby(6);
  // The wallet is still blank here, and restoring it would overwrite anything credited now. Both
  // purchases are therefore accepted but held back until finish_loading().
  start();
  EXPECT_TRUE(store().buy_cash_item_complete("ruby1"));
  EXPECT_TRUE(store().buy_cash_item_complete("candy"));
  finish_loading();
  EXPECT_THAT(last_popup<pay_value_arg>(popup_enums::POPUP_BUY_COMPLETE), FieldsAre(PAY_TYPE_RUBY, 14));
  // Nothing is left to pay, so the goods cannot be credited twice. The restart then shows 6 + 14 =
  // 20 gems from the saves.
  EXPECT_FALSE(wallet().earn_reserved_purchases());

  restart();
  EXPECT_EQ(wallet().gold(), 500);
  EXPECT_EQ(wallet().ruby(), 20);
  EXPECT_TRUE(wallet().has_candy());
}

TEST_F(Achievements, ReachingAGoalIsSavedAtOnceAndMereProgressLater) {
  // 98 reaches no goal and stays in memory. Adding 3 makes 101, which passes one and writes the
  // record at once, including entry 1, which counts the same clicks.
  achievements().add_value(TARGET_CLICK, 98);
  EXPECT_THAT(stored("ach_data"), ::testing::Not(HasSubstr("98")));
  achievements().add_value(TARGET_CLICK, 3);
  EXPECT_THAT(stored("ach_data"), HasSubstr(R"("0":{"c_v":101.0,"d_g":0},"1":{"c_v":101.0,"d_g":0})"));
  // Once the delay has passed, the next change is written even though it reaches no goal.
  host.wait(25.1);
  achievements().add_value(TARGET_CLICK, 1);
  EXPECT_THAT(stored("ach_data"), HasSubstr("102"));
}

TEST_F(Achievements, ARewardIsPaidOnceAndOnlyWhileTheGoalIsMet) {
  EXPECT_FALSE(achievements().take_reward(0));
  achievements().add_value(TARGET_CLICK, 1000);
  EXPECT_TRUE(achievements().take_reward(0));
  EXPECT_FALSE(achievements().take_reward(0));
  EXPECT_FALSE(achievements().take_reward(1)) << "its reward is of no known kind";
  // After its reward is taken the achievement stops counting, so it stays at 1000.
  achievements().add_value(TARGET_CLICK, 1);
  EXPECT_EQ(progress().get_current_value(0), 1000);
  EXPECT_EQ(wallet().ruby(), 3);

  // This goal follows the current balance. Spending 2000 of the 6000 gold takes the reward out of
  // reach again, although it could have been claimed a moment earlier.
  wallet().set_gold(6000);
  EXPECT_TRUE(achievements().is_enable_get(9));
  wallet().sub_cost(PAY_TYPE_GOLD, 2000);
  EXPECT_FALSE(achievements().take_reward(9));
}

}  // namespace
}  // namespace qm::test
