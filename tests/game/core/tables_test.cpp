/*
 * Checks how JSON tables are loaded and what the game computes from them. Tests that need other
 * data set `tables` or `mode` first and then start the game again, because both are read only at a
 * start. The later tests call the monster and battle rules directly and compare them with numbers
 * that depend on the fixture's own small tables, so a change to those tables changes the
 * expectations here.
 */
#include "game/core/rules_fixture.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/map/data/local_data.hpp"
#include "game/logic/stage_data/battle_rules.hpp"
#include "game/logic/stage_data/data/local_data.hpp"
#include "game/logic/util/util.hpp"
#include "game/logic/util/util_crypt.hpp"
#include "game/obj/monster/data/local_data.hpp"
#include "game/obj/monster/data/monster_manager.hpp"

namespace qm::test {
namespace {

using Tables = rules_fixture;
using obj::monster::data::monster_manager;
using ::testing::EndsWith;
using ::testing::HasSubstr;

TEST_F(Tables, RowsAreReadLenientlyAndFoundByTheirKey) {
  const auto& monsters = obj::monster::data::local_data::getInstance();
  EXPECT_EQ(monsters.data_length(), 2);
  EXPECT_EQ(monsters.get_data_using_index(4), nullptr);
  const auto& bat = *monsters.get_data_using_index(3);
  EXPECT_EQ(bat.offset_width, 120.5);

  // The name is looked up at each call, so the same row answers in the language set last; a
  // language without a name gives an empty text.
  EXPECT_EQ(bat.name(), "Bat");
  lang_manager::getInstance().set_lang(lang_enum::LANG_KOR);
  EXPECT_EQ(bat.name(), "박쥐");
  lang_manager::getInstance().set_lang(lang_enum::LANG_JAPAN);
  EXPECT_EQ(bat.name(), "");

  const auto& stage = *stage_data::data::local_data::getInstance().get_data_using_level(2);
  EXPECT_EQ(stage.get_monster_index(1), 5);
  EXPECT_EQ(stage.get_monster_index(3), -1);
  EXPECT_THAT(map::data::local_data::getInstance().get_data_using_index(7)->file_path,
              EndsWith("/images/full_img/game/7.jpg"));
  EXPECT_EQ(config_data::values().wave_per_stage, 5);
}

TEST_F(Tables, RowsThatAreMembersOfAnObjectKeepTheirNumberedOrder) {
  // Keys are ordered as numbers, so "2" precedes "10", which text order would reverse. The null
  // row is dropped, and the key that is no number comes last.
  tables["monster5"] = R"({"2": {"i": 2}, "10": {"i": 10}, "11": null, "last": {"i": 1}})";
  restart();
  std::vector<int> kinds;
  for (const auto& row : obj::monster::data::local_data::getInstance().data()) kinds.push_back(row.index);
  EXPECT_THAT(kinds, ElementsAre(2, 10, 1));
}

TEST_F(Tables, MobileBuildsReadTheEncipheredFile) {
  EXPECT_THAT(util::make_local_data_path("data/config3", 0), EndsWith("/data/config30.json"));

  mode = conf::MODE_RELEASE_MOBILE;
  // A plain start() leaves the tables unloaded, so the file can be put in place before load_data()
  // asks for it. The 9 differs from the usual 5 and so proves which file was read.
  start();
  write_cache("data/config3_e.json", util_crypt::encrypt(R"([{"w_p_s": 9}])"));
  config_data::local_data::getInstance().load_data(5);
  host.wait(0.1);
  EXPECT_EQ(config_data::values().wave_per_stage, 9);
}

TEST_F(Tables, ABrokenTableIsNamedAndHoldsBackTheRestore) {
  wallet().set_gold(77);
  const std::string saved = stored("user_data");
  tables["item5"] = "[{";
  start();
  hub().init_etc();
  host.wait(2);

  EXPECT_THAT(last_message(), HasSubstr("item5"));
  EXPECT_EQ(config_data::values().wave_per_stage, 0) << "it comes later in the queue";
  // Saving is refused while nothing has been restored; otherwise the blank state of this run would
  // replace the player's record.
  EXPECT_FALSE(hub().save_all_data_force());
  EXPECT_EQ(stored("user_data"), saved);
}

TEST_F(Tables, HpGrowsByStageAndRole) {
  const auto& rules = monster_manager::getInstance();
  constexpr int BAT = 3, SMALL_DRAGON = 61;
  // Columns are stage, wave, monster and expected hp. In stage 3, wave 1 the dragon gets 2.5 times
  // the bat's hp, 25 * 2.5 = 62.5, and the fraction is kept.
  const std::tuple<int, int, int, double> cases[] = {
      {1, 1, SMALL_DRAGON, 4}, {1, 2, BAT, 8},  {1, 3, BAT, 10}, {3, 1, BAT, 25},   {3, 1, SMALL_DRAGON, 62.5},
      {4, 5, BAT, 45},         {5, 4, BAT, 60}, {5, 5, BAT, 83}, {10, 5, BAT, 1297}};
  for (const auto& [stage, wave, monster, hp] : cases) {
    EXPECT_EQ(rules.calc_wave_hp(stage, wave, monster), hp) << "stage " << stage << ", wave " << wave;
  }
}

TEST_F(Tables, OnlyKnownDeathSoundsPlay) {
  const auto& rules = monster_manager::getInstance();
  EXPECT_EQ(rules.get_dead_sound_index(13), sound_enum::SOUND_DEAD_COINBOX);
  EXPECT_EQ(rules.get_dead_sound_index(14), std::nullopt);
  EXPECT_EQ(rules.get_dead_sound_index(-1), std::nullopt);
  EXPECT_EQ(rules.get_dead_sound_volumn(9), 1.5);
}

TEST_F(Tables, EachBonusReachesItsOwnBattleRule) {
  using namespace stage_data::battle_rules;
  // The bonuses are all raised before the first rule is read, so each result is checked with the
  // others active.
  for (const int index : {1, 2, 3, 5}) buffs().add_level(index);
  items().add_level(item::item_enum::TYPE_BAG);
  company().add_level(1, 3);

  EXPECT_DOUBLE_EQ(critical_probability(), 0.055);
  EXPECT_DOUBLE_EQ(gold_box_probability(), 0.2);
  EXPECT_DOUBLE_EQ(time_limit(95), 33);
  // The limit at 100 is double the one at 95, bonus included: 2 * 33 = 66.
  EXPECT_DOUBLE_EQ(time_limit(100), 66);
  EXPECT_DOUBLE_EQ(critical_damage(10), 60);
  EXPECT_DOUBLE_EQ(kill_gold(1), 7 * 1.07);
  EXPECT_EQ(offline_gold_rate(1, 2), 3);
  EXPECT_EQ(offline_gold_rate(1, 50), 1);
}

}  // namespace
}  // namespace qm::test
