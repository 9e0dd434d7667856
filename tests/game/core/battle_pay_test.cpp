/*
 * Checks which monster a wave brings and what a kill or a caught bonus target pays and counts. The
 * fixture writes its own stage and config tables and restarts, so the expected numbers follow from
 * the rows below. Chance is passed in as a draw from 0 to 1, which lets the tests stand exactly on
 * the borders.
 */
#include <nlohmann/json.hpp>

#include "game/core/rules_fixture.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/stage_data/battle_pay.hpp"
#include "game/logic/stage_data/battle_rules.hpp"
#include "game/obj/monster/data/monster_enum.hpp"

namespace qm::test {
namespace {

using namespace achievement::achievement_enum;
using namespace reward::reward_enum;
using reward::reward_enum::reward_type;
using namespace stage_data::battle_pay;
using stage_data::battle_rules::kill_gold;
namespace monster_enum = obj::monster::data::monster_enum;

constexpr int GOLD_BOX = monster_enum::INDEX_GOLD_BOX;

/// Four stages: keys for a boss, keys for a small dragon, gems for a big boss, gems for the dragon.
class BattlePay : public rules_fixture {
 protected:
  // The base constructor has already started a game with the small tables. The new stages take
  // effect only through the restart at the end of configure().
  BattlePay() {
    tables["stage_data3"] = R"([
        {"s": 1, "e1_i": 3, "e2_i": 5, "e3_i": 7, "e4_i": -1, "b_i": 11, "r_c": 4, "r_b_c": 3, "r_b_v": 2},
        {"s": 2, "e1_i": 3, "b_i": 61, "r_c": 2, "r_b_c": 1, "r_b_v": 1.5},
        {"s": 5, "e1_i": 3, "b_i": 12, "r_c": 3, "r_b_c": 2, "r_b_v": 4},
        {"s": 100, "e1_i": 3, "b_i": 59, "r_c": 5, "r_b_c": 1, "r_b_v": 1}])";
    configure();
  }

  /// A gold box of ten kills in a quarter of the waves; a bonus target pays keys or gold a fifth and a third of the
  /// time.
  void configure(const nlohmann::json& changes = nlohmann::json::object()) {
    // Each call starts from these values again, so changes of an earlier call do not add up.
    nlohmann::json config{{"w_p_s", 5},    {"g_b_p", 25},          {"g_b_o", 10},
                          {"mo_r1_r", 20}, {"mo_r1_i", TYPE_KEY},  {"mo_r1_v", 1.5},
                          {"mo_r2_r", 30}, {"mo_r2_i", TYPE_GOLD}, {"mo_r2_v", 40}};
    config.update(changes);
    // The table is an array of rows, here with a single one.
    tables["config3"] = nlohmann::json::array({config}).dump();
    restart();
  }
};

void expect_pay(const pay& paid, reward_type type, double amount, int pieces) {
  EXPECT_EQ(paid.type, type);
  EXPECT_DOUBLE_EQ(paid.amount, amount);
  EXPECT_EQ(paid.pieces, pieces);
}

TEST_F(BattlePay, AWaveBringsTheGoldBoxWithinItsChance) {
  // The box has 25 in 100, border included: 0.25 brings it and 0.2501 the wave's own monster. Wave
  // 4 of stage 1 has monster -1, yet the box can still appear there. Stage 3 has no row and so no
  // monster.
  const std::tuple<int, int, double, std::optional<int>> cases[] = {
      {1, 1, 0, GOLD_BOX}, {1, 4, 0.25, GOLD_BOX}, {1, 1, 0.2501, 3},         {1, 3, 0.99, 7},
      {1, 4, 0.99, -1},    {2, 1, 0.5, 3},         {3, 1, 0.5, std::nullopt},
  };
  for (const auto& [stage, wave, draw, monster] : cases) {
    EXPECT_EQ(wave_monster(stage, wave, draw), monster) << "stage " << stage << ", wave " << wave << ", draw " << draw;
  }
  EXPECT_EQ(boss_monster(5), 12);
  EXPECT_EQ(boss_monster(3), std::nullopt);

  // The same draw that gave monster 3 above now falls within the chance.
  buffs().add_level(2);
  EXPECT_EQ(wave_monster(1, 1, 0.2501), GOLD_BOX) << "the buff raises the chance";
}

// A boss drops r_b_c pieces worth r_b_v each: 3 times 2 makes 6 keys in stage 1, and 2 times 4
// makes 8 gems in stage 5. Other kills pay gold in r_c coins, and a gold box pays that of ten
// kills.
TEST_F(BattlePay, AKillPaysGoldOrTheBossesDropsAndCountsItsKind) {
  const struct {
    int stage, monster;
    bool is_boss;
    reward_type type;
    double amount;
    int pieces;
    target_type counted;
  } cases[] = {
      {1, 3, false, TYPE_GOLD, kill_gold(1), 4, TARGET_KILL_MONSTER},
      {1, GOLD_BOX, false, TYPE_GOLD, 10 * kill_gold(1), 12, TARGET_KILL_MONSTER},
      {1, 11, true, TYPE_KEY, 6, 3, TARGET_KILL_MONSTER},
      {2, 61, true, TYPE_KEY, 1.5, 1, TARGET_KILL_DRAGON},
      {5, 3, false, TYPE_GOLD, kill_gold(5), 3, TARGET_KILL_MONSTER},
      {5, 12, true, TYPE_RUBY, 8, 2, TARGET_KILL_BIG_BOSS},
      {100, 59, true, TYPE_RUBY, 1, 1, TARGET_KILL_DRAGON},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << each.stage << ", monster " << each.monster);
    const spoils won = kill(each.stage, each.monster, each.is_boss);
    expect_pay(won.paid, each.type, each.amount, each.pieces);
    EXPECT_EQ(won.counted.target, each.counted);
    EXPECT_EQ(won.counted.by, 1);
  }
  EXPECT_DOUBLE_EQ(kill(5, 12, true).paid.piece_value(), 4);
  // A stage without a row pays no gold in no pieces, for a boss as well, instead of failing.
  expect_pay(kill(3, 3, false).paid, TYPE_GOLD, 0, 0);
  expect_pay(kill(3, 3, true).paid, TYPE_GOLD, 0, 0);
}

TEST_F(BattlePay, AGoldBoxOfFewKillsDropsMoreCoinsAndOfManyLargerOnes) {
  // With 4 coins for a plain kill, the box drops 4 times its kills up to 3 kills: 0.5 gives 2, 2
  // gives 8 and 3 gives 12. From there on the count stays at 12, and ten kills only make each coin
  // worth more.
  const std::pair<double, int> cases[] = {{10, 12}, {3, 12}, {2, 8}, {0.5, 2}};
  for (const auto& [kills, coins] : cases) {
    configure({{"g_b_o", kills}});
    EXPECT_EQ(gold_box_kills(), kills);
    expect_pay(kill(1, GOLD_BOX, false).paid, TYPE_GOLD, kills * kill_gold(1), coins);
  }
}

TEST_F(BattlePay, ABonusTargetPaysAPrizeOrTheCoinsOfAKill) {
  // The chances of 20 and 30 in 100 lie end to end, each without its upper border: keys below 0.2,
  // gold below 0.5, then the coins of a kill. The 1.5 keys are paid as 2 whole ones, while the 40
  // gold come in one piece.
  const std::tuple<double, reward_type, double, int> cases[] = {
      {0, TYPE_KEY, 2, 2},        {0.1999, TYPE_KEY, 2, 2},          {0.2, TYPE_GOLD, 40, 1},
      {0.4999, TYPE_GOLD, 40, 1}, {0.5, TYPE_GOLD, kill_gold(1), 4}, {0.99, TYPE_GOLD, kill_gold(1), 4},
  };
  for (const auto& [draw, type, amount, pieces] : cases) {
    SCOPED_TRACE(testing::Message() << "draw " << draw);
    const spoils won = catch_target(1, draw);
    expect_pay(won.paid, type, amount, pieces);
    EXPECT_EQ(won.counted.target, TARGET_FLY_CATCH);
  }

  // The chances stay at 20 and 30, so 0.1 still draws the first prize and 0.3 the second. Type 7
  // is no known reward and pays nothing.
  configure({{"mo_r1_i", TYPE_RUBY}, {"mo_r1_v", 3}, {"mo_r2_i", 7}});
  expect_pay(catch_target(5, 0.1).paid, TYPE_RUBY, 3, 3);
  expect_pay(catch_target(5, 0.3).paid, TYPE_GOLD, 0, 0);
}

TEST_F(BattlePay, TapsAndKillsRaiseTheirAchievements) {
  // The goals of 1e9 are out of reach, so only the counting is seen. Each row follows another kind
  // of target.
  tables["achievement3"] = R"([{"i": 0, "t": 1, "c": 1e9}, {"i": 1, "t": 3, "c": 1e9}, {"i": 2, "t": 5, "c": 1e9},
      {"i": 3, "t": 7, "c": 1e9}])";
  restart();
  count(taps(12));
  count(kill(1, 3, false).counted);
  count(kill(1, GOLD_BOX, false).counted);
  count(kill(100, 59, true).counted);
  count(catch_target(1, 0.7).counted);
  EXPECT_EQ(progress().get_current_value(0), 12);
  // The bat and the gold box make 2. The dragon counts for its own kind only, or this would be 3.
  EXPECT_EQ(progress().get_current_value(1), 2);
  EXPECT_EQ(progress().get_current_value(2), 1);
  // The caught target counts although its draw of 0.7 won neither prize.
  EXPECT_EQ(progress().get_current_value(3), 1);
}

}  // namespace
}  // namespace qm::test
