/*
 * Plays whole games and checks what outlives a restart, a resurrection, an export or a change of
 * clock. Several tests bring the game to stage 60 with play_to_stage_60() and compare whole_game()
 * or stored() before and after. restart() loads from what was stored, so values read after it show
 * what was really saved. Other tests feed broken or foreign records and see what the load makes of
 * them.
 */
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/core/rules_fixture.hpp"
#include "game/logic/rebirth/rebirth_manager.hpp"
#include "game/logic/save_to_file/save_to_file.hpp"
#include "game/logic/util/util_crypt.hpp"

namespace qm::test {
namespace {

using ::testing::HasSubstr;

auto& rebirths() { return rebirth::rebirth_manager::getInstance(); }
stage_enum screen() { return stage_manager::getInstance().current_stage_id(); }

class Game : public rules_fixture {
 protected:
  /// Touches every slot.
  static void play_to_stage_60() {
    // The balances come first, since the purchases below are paid from them. An ASSERT ends only
    // this function, so a failure here is reported while the calling test runs on.
    wallet().add_gold(1e4, true);
    wallet().add_ruby(100, true);
    wallet().add_key(10, true);
    // The hero starts at level 1 and reaches 12; mercenary 3 reaches 10, the level of its first
    // milestone.
    ASSERT_EQ(hiring().buy_level(0, 11), BUY_OK);
    ASSERT_EQ(hiring().buy_level(3, 10), BUY_OK);
    company().take_dragon_heart(3);
    hiring().set_last_item_index(4);
    walk_to(60);
    ASSERT_TRUE(achievements().take_reward(2));
    ASSERT_EQ(buff_shop().buy_level(buff::buff_enum::TYPE_4), BUY_OK);
    ASSERT_EQ(item_shop().buy_level(item::item_enum::TYPE_4), BUY_OK);
    // The item and the two skills start periods that run by the wall clock, which the tests of
    // time rely on.
    item_shop().use_item(item::item_enum::TYPE_1);
    ASSERT_TRUE(skill_panel().use_skill(skill::skill_enum::TYPE_BUFF_UP));
    ASSERT_TRUE(skill_panel().use_skill(skill::skill_enum::TYPE_POWER_UP));
    facts().toggle_fx();
    facts().set_did_show_prologue(true);
    facts().set_is_losing_big_boss(true);
    facts().set_bonus_gold(3);
  }

  // Notes the time of leaving, from which offline gold is counted, and then writes the slots.
  static void leave() {
    facts().save_game_end_sec(false);
    hub().save_all_data_force();
  }
};

TEST_F(Game, ANewPlayerGetsTheHeroAndThePrologue) {
  EXPECT_EQ(company().get_lv(0), 1);
  EXPECT_EQ(wallet().touch_damage(), 1);
  EXPECT_EQ(screen(), stage_enum::ID_PROLOGUE);
  EXPECT_FALSE(hub().load_saved_data());

  facts().set_did_show_prologue(true);
  // Only start(), without finish_loading(), so that the logo can be seen before the loading moves
  // on. finish_loading() calls init_etc() a second time, which must do no harm.
  start();
  EXPECT_EQ(screen(), stage_enum::ID_PUBLISHER_LOGO);
  hub().init_etc();
  finish_loading();
  EXPECT_EQ(screen(), stage_enum::ID_IDLE);
}

TEST_F(Game, ACrashLosesNothing) {
  play_to_stage_60();
  const std::string before = whole_game();
  const std::pair damage{wallet().dps(), wallet().touch_damage()};
  // There is no leave() before this, so each change must have been stored when it was made.
  restart();
  EXPECT_EQ(whole_game(), before);
  EXPECT_EQ(std::pair(wallet().dps(), wallet().touch_damage()), damage);
}

TEST_F(Game, PeriodsAndOfflineGoldFollowTheWallClock) {
  play_to_stage_60();
  const double gold = wallet().gold(), boosted_dps = wallet().dps();
  leave();
  restart(100);
  // The bonus of 3 gold a second, set in play_to_stage_60(), gives 300 for the 100 seconds away.
  EXPECT_NEAR(wallet().gold(), gold + 300, 1);
  // The item lasts 5 minutes, so 200 of its 300 seconds are left; the skill's wait of 10 minutes
  // has 500 of 600 left. The power skill lasts 30 seconds and is over, which takes its factor of
  // 1.5 from the damage.
  EXPECT_EQ(items().get_duration_remain_time(0), 200);
  EXPECT_EQ(skills().get_cooltime_remain_time(0), 500);
  EXPECT_DOUBLE_EQ(wallet().dps(), boosted_dps / 1.5);

  leave();
  // The clock now goes back. No gold is paid or taken, and the periods grow by the same 1000
  // seconds, from 200 to 1200 and from 500 to 1500, since their ends are fixed points in time.
  restart(-1000);
  EXPECT_THAT(popups, IsEmpty());
  EXPECT_NEAR(wallet().gold(), gold + 300, 1);
  EXPECT_NEAR(items().get_duration_remain_time(0), 1200, 1);
  EXPECT_NEAR(skills().get_cooltime_remain_time(0), 1500, 1);
}

TEST_F(Game, EachResurrectionKeepsWhatItPromises) {
  struct way {
    bool (rebirth::rebirth_manager::*resurrect)();
    double gems, keys;
    bool keeps_gold;
  };
  // The keys agree with the square of stage / 15: stage 60 gives 16, and what was bought or used
  // on the way adds a tenth, making 17.6. The second way doubles that to 35.2 for 30 gems; the
  // third keeps the gold for 20.
  for (const way each : {way{&rebirth::rebirth_manager::rebirth, 0, 17.6, false},
                         way{&rebirth::rebirth_manager::rebirthx2, 30, 35.2, false},
                         way{&rebirth::rebirth_manager::rebirth_with_gold, 20, 17.6, true}}) {
    // Each way starts from a new game, so the count of resurrections is 1 each time and not 1, 2,
    // 3.
    hub().reset_saved_data();
    play_to_stage_60();
    const double gold = wallet().gold(), gems = wallet().ruby(), keys = wallet().key();
    heard.clear();
    listen(hub(), game_enum::EVENT_REBIRTH, game_enum::EVENT_REFRESH_AD_COOLTIME);
    ASSERT_TRUE((rebirths().*each.resurrect)());
    EXPECT_THAT(heard, ElementsAre("event_rebirth", "event_refresh_ad_cooltime"));
    // Stored and loaded again, so that the checks below cover the records and not just the memory.
    leave();
    restart();

    EXPECT_EQ(wallet().gold(), each.keeps_gold ? gold : 0);
    EXPECT_EQ(wallet().ruby(), gems - each.gems);
    EXPECT_DOUBLE_EQ(wallet().key(), keys + each.keys);
    EXPECT_EQ(std::tuple(road().current_stage(), wallet().best_distance(), wallet().rebirth_count()),
              std::tuple(1, 60, 1));
    // The hero is back at level 1 and mercenary 3 is gone together with its heart.
    EXPECT_EQ(stored("levelup_data"), R"({"i":{"0":{"h_dh":0,"i":0,"l":1}},"l_i_i":0})");
    EXPECT_EQ(stored("skill_data"), R"({"i":{}})");
    EXPECT_EQ(std::pair(facts().is_losing_big_boss(), facts().bonus_gold()), std::pair(false, 0.0));
    // Buffs, running items and rewards already taken outlive a resurrection.
    EXPECT_TRUE(buffs().get_lv(4) == 1 && items().is_using(0) && progress().did_get(2));
    EXPECT_EQ(progress().get_current_value(11), 1);
  }
}

TEST_F(Game, AResurrectionNeedsTheStageAndTheGems) {
  // The 29 gems would pay the 20 for keeping the gold, so at stage 29 it is the stage that
  // refuses. At stage 30 the double reward costs 30, and one missing gem refuses it.
  wallet().set_ruby(29);
  walk_to(29);
  EXPECT_FALSE(rebirths().rebirth_with_gold());
  EXPECT_EQ(rebirths().calc_earn_key(29), 0);
  walk_to(30);
  const std::string before = whole_game();
  EXPECT_FALSE(rebirths().rebirthx2());
  EXPECT_EQ(whole_game(), before);
  EXPECT_EQ(wallet().ruby(), 29);

  // Stage 110 is the last one with a row. Reaching it is not enough: it has to be cleared to
  // count.
  walk_to(110);
  EXPECT_FALSE(road().did_clear_final_stage());
  road().clear_stage();
  EXPECT_TRUE(road().did_clear_final_stage());
  EXPECT_TRUE(rebirths().rebirth());
  // The square of 90 / 15 is 36, although stage 110 was reached.
  EXPECT_EQ(wallet().key(), 36) << "the reward stops growing at stage 90";
}

TEST_F(Game, AnExportRestoresTheSameGame) {
  play_to_stage_60();
  const std::string before = whole_game();
  const double dps = wallet().dps();
  // The dialog's answer is prepared before save() asks for it, and likewise before load() below.
  host.answer_next_dialog(folder / "export.dat");
  save_to_file::getInstance().save();
  host.frames(2);
  hub().reset_saved_data();
  // Shows that the game is really gone, so that the damage seen later can come only from the file.
  EXPECT_EQ(wallet().dps(), 0);

  stage_manager::getInstance().change_stage(stage_enum::ID_FIELD);
  listen(hub(), game_enum::EVENT_REFRESH);
  host.answer_next_dialog(folder / "export.dat");
  save_to_file::getInstance().load();
  host.frames(2);
  EXPECT_THAT(heard, ElementsAre("event_refresh"));
  EXPECT_EQ(wallet().dps(), dps);
  // The import must also have been stored, or the restart would bring back the emptied game.
  restart();
  EXPECT_EQ(whole_game(), before);
}

// Each value is tried in three shapes: as the whole record, as its list of entries, and in every
// known field at both levels. The entry names go from existing indexes to a negative one, a word
// and a number too large for an int.
TEST_F(Game, NoRecordCanCrashOrHangTheLoad) {
  for (const std::string value :
       {"1e99", "-1e99", "2147483647", "-7", "\"x\"", "\"1e999\"", "[[]]", "{}", "true", "null"}) {
    std::string fields;
    for (const char* key : {"l", "h_dh", "e_d", "e_d_o", "d_s", "e_c", "e_c_o", "c_s",   "ev",    "d_g",   "c_v",
                            "g", "r",    "k",   "b_d",   "r_c", "g_s", "b_g",   "r_s_y", "r_s_m", "r_s_d", "l_i_i"}) {
      // Each field ends in a comma, which the text joined after it needs; the empty key with 0
      // closes the last one.
      fields += '"' + std::string(key) + "\":" + value + ',';
    }
    std::string records;
    for (const char* name : {"0", "3", "7", "-1", "two", "999999999", "99999999999"}) {
      records += '"' + std::string(name) + "\":{" + fields + "\"i\":" + value + "},";
    }

    for (const std::string& record :
         {value, "{\"i\":" + value + '}', '{' + fields + "\"i\":{" + fields + records + "\"\":0}}"}) {
      SCOPED_TRACE(record);
      for (const char* slot : SLOTS) store_record(slot, record);
      restart();
      // Whatever was read, the values must stay at or above those of a new game: stage 1, damage 1
      // and a price of 10. The calls after these only have to return.
      EXPECT_GE(road().current_stage(), 1);
      EXPECT_GE(wallet().touch_damage(), 1);
      EXPECT_GE(hiring().calc_cost(company().get_lv(0), 0), 10);
      hiring().find_dragon_heart_taker(100);
      store().calc_earn_gold(TYPE_GOLD1);
      skills().recalc_cooltime();
      items().update(1.5);
      rebirths().rebirth();
    }
  }
}

TEST_F(Game, APortalPlayerTakesTheCloudCopyOnce) {
  struct page : script_port {
    bool call(const std::string& function, const std::string& arguments) override {
      // Only stage_data has a cloud copy; other slots get an empty text. The answer repeats the
      // arguments without their closing bracket and adds the copy as a further element, as in
      // ["stage_data","..."].
      const std::string copy = arguments == R"(["stage_data"])" ? util_crypt::encrypt(R"({"i":{"c_s":12.9}})") : "";
      if (function == "parse_load")
        called.emit("parse_loaded", arguments.substr(0, arguments.size() - 1) + ",\"" + copy + "\"]");
      return true;
    }
  } portal;
  wallet().set_gold(40);
  host.options.script = &portal;
  mode = conf::MODE_RELEASE_WEB_KG;

  // The cloud's 12.9 is read as stage 12. Clearing it leads to 13, and the second start must keep
  // this instead of taking the cloud's 12 again.
  for (const int expected : {12, 13}) {
    start();
    // The user has to be known before the loading, which asks for the cloud copies.
    wallet().set_uid("@7");
    finish_loading();
    EXPECT_EQ(road().current_stage(), expected);
    EXPECT_EQ(wallet().gold(), 40) << "a slot without a cloud copy falls back to the device";
    road().clear_stage();
  }
  EXPECT_EQ(stored("user_data"), "{}");
  // The host points at portal, a local of this test, and outlives it, so the game is ended while
  // portal still exists.
  host.kill();
}

TEST_F(Game, AReviewIsAskedForOnceADayUntilGiven) {
  constexpr double A_DAY = 86400;
  EXPECT_TRUE(hub().check_show_review_popup());
  EXPECT_FALSE(hub().check_show_review_popup());
  EXPECT_THAT(stored("game_data"), HasSubstr(R"("r_s_d":1,"r_s_m":5,"r_s_y":2025)"));
  // An hour later it is still the same day. A full day on, the question comes again, until a
  // review is marked as given.
  restart(3600);
  EXPECT_FALSE(hub().check_show_review_popup());
  restart(A_DAY);
  EXPECT_TRUE(hub().check_show_review_popup());
  facts().set_did_review(true);
  restart(A_DAY);
  EXPECT_FALSE(hub().check_show_review_popup());
}

TEST_F(Game, OnlyADebugBuildRunsFast) {
  // The release mode ignores i_2 and keeps speed 1, while the local mode below runs at 10. The
  // bonus of 0.7 is read as a whole number, 0.
  store_record("game_data", R"({"i_2": true, "b_g": 0.7})");
  restart();
  EXPECT_EQ(facts().game_speed(), 1);
  EXPECT_EQ(facts().bonus_gold(), 0);
  mode = conf::MODE_LOCAL;
  store_record("game_data", R"({"i_2": true})");
  restart();
  EXPECT_EQ(facts().game_speed(), 10);
}

TEST_F(Game, AStallCountsAsOneFrame) {
  hub().reset_time();
  host.wait(0.5);
  EXPECT_EQ(hub().update_fps(), 0.5);
  // The host's clock moves only when it is waited on, so a second call at once measures nothing.
  EXPECT_EQ(hub().update_fps(), 0);
  host.wait(0.6);
  // Half a second was still counted in full, but 0.6 is taken for a stall and replaced by one
  // frame.
  EXPECT_DOUBLE_EQ(hub().update_fps(), 1.0 / 60);
}

}  // namespace
}  // namespace qm::test
