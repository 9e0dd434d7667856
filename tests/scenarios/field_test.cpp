/*
 * Plays the battle field through the real game, by taps and elapsed time, and checks damage,
 * drops, prices, big bosses, bonus targets, lost image files and interruptions. Most tests call
 * begin, which resumes a save, replaces the random parts of the configuration and starts the stage
 * again; the fight helpers then tap until a condition holds. Results are read from the game's
 * singletons, so the user data, stage and losing flag carry over from one step to the next. Drops
 * reach the wallet only once they have landed, which is why many checks wait first.
 */
#include <filesystem>

#include "balance/battle.hpp"
#include "engine/display/display_tree.hpp"
#include "game/conf.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/game/popup_enums.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/rebirth/rebirth_manager.hpp"
#include "game/logic/save_to_file/save_to_file.hpp"
#include "game/logic/stage_data/data/local_data.hpp"
#include "game/obj/monster/data/monster_enum.hpp"
#include "game/obj/monster/ui/monster_list.hpp"
#include "game/obj/reward/ui/reward_list.hpp"
#include "game/obj/touch_obj/touch_obj_list.hpp"
#include "game/stages/game/scene/bg_scene.hpp"
#include "game/stages/game/scene/effect_scene.hpp"
#include "game/stages/game/scene/ui_scene.hpp"
#include "host/common/visible_texts.hpp"
#include "scenarios/field_scenario.hpp"

namespace qm::test {
namespace {

using namespace stages::game;
using logic::stage_data::battle_rules::kill_gold;
using testing::Contains;
using testing::IsEmpty;

constexpr point ON_MONSTER{760, 300};
const std::map<int, int> MIGHTY_HERO{{0, 4000}};
/// A bonus target every five seconds, and each pays 2.5 keys.
const nlohmann::json KEY_TARGETS{{"mo_a_c", 5}, {"mo_a_r", 100}, {"mo_r1_r", 100}, {"mo_r1_i", 1}, {"mo_r1_v", 2.5}};

class Field : public field_scenario {
 protected:
  /// Takes chance out of the fight, but for what `changes` puts back.
  static void configure(const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json config{{"w_p_s", 5},  {"t_b_s", 30}, {"d_t_b_s", 60}, {"ld_h_r", 1},
                          {"dh_a_r", 5}, {"c_m", 5},    {"mo_a_c", 1e9}};
    // Entries in `changes` replace the defaults of the same name. One example is mo_a_c: its 1e9
    // keeps bonus targets away, while the 5 in KEY_TARGETS brings one every five seconds.
    config.update(changes);
    logic::config_data::local_data::getInstance().read(nlohmann::json::array({config}));
    // Must follow the read, so that the wait for the next bonus target is taken from the new
    // values.
    field().touch_obj_list().refresh_cooltime();
  }

  /// The first monster is made before the test can configure anything, so the stage is begun again.
  void begin(const saved_game& saved, const nlohmann::json& changes = nlohmann::json::object()) {
    resume(saved);
    configure(changes);
    logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_START, true);
    wait_for([] { return field().brain().is_battle_mode(); });
  }

  void wait_for(const std::function<bool()>& is_done) {
    // An exception ends the whole test from inside a helper, where a fatal assertion would only
    // return from the helper and let the test go on.
    if (!host.wait_until(is_done)) throw std::runtime_error("the field never got there");
  }

  /// Takes one frame, so that a fight can be watched frame by frame.
  void tap_monster() {
    host.press(host.to_pixels(ON_MONSTER));
    host.release(host.to_pixels(ON_MONSTER));
    host.frames();
  }

  void fight_until(const std::function<bool()>& is_done) {
    // The condition is tested before each tap, so nothing is tapped if it holds already. The cap
    // turns a fight that can't be won into a failure instead of an endless loop.
    for (int taps = 0; !is_done(); ++taps) {
      if (taps > 20'000) throw std::runtime_error("the fight never got there");
      tap_monster();
    }
  }

  void kill_one() {
    // Watches the total and not the monster, as the next monster may already have taken the place
    // of the dead one.
    const double kills = user().monster_total_kill_count();
    fight_until([&] { return user().monster_total_kill_count() > kills; });
  }

  /// A hero who kills with one tap gets there, and then holds still.
  void reach_big_boss() {
    fight_until([] { return field().state_machine().is_in(state_time_battle); });
  }

  static obj::live_monster& monster() { return *field().monster_list().monster(); }
  static int stage() { return logic::stage_data::stage_data_manager::getInstance().current_stage(); }
  static bool is_losing() { return logic::game::save_data::getInstance().is_losing_big_boss(); }
  static bool has_popup(popup_enums id) { return std::ranges::count(drive::open_popups(), static_cast<int>(id)) > 0; }
};

TEST_F(Field, TapsAndMercenariesDealWhatTheWalletSays) {
  begin({.stage = 61, .levels = {{0, 9}, {1, 5}}});
  double hp = monster().hp();
  const int sounds = host.audio().times_played("hit_normal.mp3");
  const int objects = take_census().display_objects;
  host.press(host.to_pixels(ON_MONSTER));
  EXPECT_EQ(monster().hp(), hp - user().touch_damage());
  EXPECT_EQ(host.audio().times_played("hit_normal.mp3"), sounds + 1);
  EXPECT_EQ(take_census().display_objects, objects + 4) << "a spark with its armature, and a number with its text";
  host.release(host.to_pixels(ON_MONSTER));

  hp = monster().hp();
  // Mercenaries strike once a second, so 3.2 seconds hold three strikes, with a margin that keeps
  // the fourth out.
  host.wait(3.2);
  EXPECT_EQ(monster().hp(), hp - 3 * user().dps());

  hp = monster().hp();
  std::vector<touch> fingers;
  // Fifteen touches that begin in the same batch count as eleven hits, so the damage of one batch
  // is capped.
  for (int id = 0; id < 15; ++id) fingers.push_back({id, touch_phase::began, host.to_pixels(ON_MONSTER)});
  display_tree::getInstance().send_touches(fingers);
  EXPECT_EQ(monster().hp(), hp - 11 * user().touch_damage());
}

TEST_F(Field, ACriticalHitMultipliesAndShakesForTwentyFrames) {
  begin({.stage = 61}, {{"c_p", 100}});
  const double hp = monster().hp();
  tap_monster();
  EXPECT_EQ(monster().hp(), hp - 5 * user().touch_damage());
  // The tap took one frame and these make nineteen, with the background still enlarged; the next
  // is the twentieth, and there it must be back in place.
  host.frames(18);
  EXPECT_GT(field().bg_scene().scale_x, 1);
  host.frames();
  EXPECT_EQ(field().bg_scene().global_bounds().x, 0);
}

TEST_F(Field, EveryDropOfTwoStagesIsCreditedOnce) {
  begin({.stage = 14, .levels = MIGHTY_HERO});
  fight_until([] { return stage() == 16; });
  host.wait(3);

  const auto& stages = logic::stage_data::data::local_data::getInstance();
  const auto boss_pay = [&](int number) {
    return stages.get_data_using_level(number)->boss_reward_count *
           stages.get_data_using_level(number)->boss_reward_value;
  };
  // Stages 14 and 15 have five fights each: four that pay gold and a boss that pays keys in the
  // one and rubies in the other. That makes eight gold payments and ten kills. The ratio allows
  // for rounding, since the gold arrives as many separate coins.
  EXPECT_NEAR(user().gold() / (4 * kill_gold(14) + 4 * kill_gold(15)), 1, 1e-12);
  EXPECT_EQ(user().key(), boss_pay(14));
  EXPECT_EQ(user().ruby(), boss_pay(15));
  EXPECT_EQ(user().monster_total_kill_count(), 10);
}

TEST_F(Field, BalanceTakesWhatTheFieldPaysForTheSameFights) {
  begin({.stage = 14, .levels = MIGHTY_HERO}, {{"g_b_p", 40}});
  std::vector<int> monsters;
  // Listening lasts as long as this connection is held, so it has to outlive the fights below.
  const connection listening = field().monster_list().on(
      obj::monster_list::EVENT_DEAD_ANI_END, [&](const obj::kill& done) { monsters.push_back(done.monster_index); });
  fight_until([] { return stage() == 16; });
  host.wait(3);
  ASSERT_EQ(monsters.size(), 10);
  // Without at least one gold box the comparison would leave the box's payment untested.
  ASSERT_GT(std::ranges::count(monsters, obj::monster::data::monster_enum::INDEX_GOLD_BOX), 0);
  const double gold = user().gold(), keys = user().key(), gems = user().ruby();

  // The same fights again, by balance's stand-in for the field: a gold box comes of a draw of 0, any other of almost 1.
  user().set_gold(0);
  user().set_key(0);
  user().set_ruby(0);
  auto& road = logic::stage_data::stage_data_manager::getInstance();
  // The stage can only be moved forward by clearing, so the road goes back to its start and is
  // cleared up to 14. It has to stand on the right stage before a fight is paid.
  road.reset();
  while (road.current_stage() < 14) road.clear_stage();
  std::size_t fought = 0;
  const balance::battle stand_in([&] {
    // The draw reads `fought` by reference, so it follows the loop below. The other value is the
    // largest double below 1, which no chance short of certainty can reach.
    return monsters[fought] == obj::monster::data::monster_enum::INDEX_GOLD_BOX ? 0 : std::nextafter(1.0, 0.0);
  });
  for (; fought < monsters.size(); ++fought) {
    // Fights 0 to 4 are waves 1 to 5 of stage 14, and 5 to 9 those of stage 15; fight 7, for
    // example, is wave 3.
    const int wave = static_cast<int>(fought % 5) + 1;
    const int monster = stand_in.monster_of(wave);
    EXPECT_EQ(monster, monsters[fought]) << "fight " << fought;
    stand_in.take_kill(wave, monster);
    // Comes after the payment, because the kill belongs to the stage that is still current.
    if (wave == 5) road.clear_stage();
  }
  EXPECT_NEAR(user().gold() / gold, 1, 1e-12);
  EXPECT_EQ(user().key(), keys);
  EXPECT_EQ(user().ruby(), gems);
  // Rules out that the two equalities above held merely because nothing was paid.
  EXPECT_GT(keys * gems, 0);
}

TEST_F(Field, CoinsThatSumToAPriceBuyIt) {
  constexpr point HERO_BUTTON{384, 128};
  // On top of 6 gold, nine coins of 7/3 come a rounding error short of the 27 that they read as.
  begin({.stage = 2, .levels = {{0, 10}}, .gold = 6});
  auto& company = logic::levelup::levelup_info_manager::getInstance();
  // The price is 27, so a kill on stage 2 pays 7. It falls as three coins of 7/3, and three kills
  // give the nine coins.
  ASSERT_EQ(logic::levelup::levelup_manager::getInstance().calc_cost(12, 0), 6 + 3 * kill_gold(2));
  for (int kills = 0; kills < 3; ++kills) kill_one();
  host.wait(2);
  // Makes sure that the sum really is short by the rounding error; at exactly 27 the purchase
  // would prove nothing.
  ASSERT_LT(user().gold(), 27);

  host.tap(host.to_pixels(HERO_BUTTON));
  EXPECT_EQ(company.get_lv(0), 12);
  // The balance ends at exactly 0, so the tiny shortfall doesn't leave it negative.
  EXPECT_EQ(user().gold(), 0);
}

TEST_F(Field, TheGoldCounterShowsOnlyWhatTheBalancePaysFor) {
  constexpr point HERO_BUTTON{384, 128};
  // A bonus on the kill's gold leaves fractions in the balance; 26.7 must not read as the 27 that it cannot pay.
  begin({.stage = 2, .levels = {{0, 10}}, .gold = 26.7});
  ASSERT_EQ(logic::levelup::levelup_manager::getInstance().calc_cost(12, 0), 27);
  const auto counter_reads = [this](std::string_view amount) {
    const auto shown = find_text(amount);
    // Only a text in the top 40 units counts as the counter, because the price of 27 may be drawn
    // lower down.
    return shown && shown->bounds.y < host.to_pixels(point{0, 40}).y;
  };
  EXPECT_TRUE(counter_reads("26"));
  EXPECT_FALSE(counter_reads("27"));

  auto& company = logic::levelup::levelup_info_manager::getInstance();
  const int level = company.get_lv(0);
  host.tap(host.to_pixels(HERO_BUTTON));
  EXPECT_EQ(company.get_lv(0), level);
  EXPECT_EQ(user().gold(), 26.7);
}

TEST_F(Field, TheGoldBoxPaysItsMultipleAlsoWhenThePoolRunsDry) {
  begin({.stage = 31, .levels = MIGHTY_HERO}, {{"g_b_p", 100}, {"g_b_o", 10}});
  // Puts 49 coins in the air first. The pool holds 50, so the gold box finds one coin left, and
  // that one has to carry all of its tenfold payment.
  field().reward_list().drop({logic::reward::reward_enum::TYPE_GOLD, 49, 49}, {});
  kill_one();
  wait_for([] { return field().reward_list().count_in_flight() == 50; });
  host.wait(3);
  EXPECT_NEAR(user().gold() / (49 + 10 * kill_gold(31)), 1, 1e-12);
}

TEST_F(Field, ABigBossIsLostOnTimeRetreatedFromAndWon) {
  begin({.stage = 15, .levels = MIGHTY_HERO});
  reach_big_boss();
  host.wait(29.9);
  EXPECT_FALSE(is_losing());
  EXPECT_EQ(host.audio().times_played("timer.mp3"), 1);
  // Passes from 29.9 to 30.1 seconds, across the limit of 30 that configure sets.
  host.wait(0.2);
  EXPECT_TRUE(is_losing());

  restart_to_fight();
  // Six kills are more than the five fights of a stage, so the stage would have moved on if the
  // lost boss were not remembered across the restart.
  for (int kills = 0; kills < 6; ++kills) kill_one();
  EXPECT_EQ(stage(), 15) << "the ordinary waves repeat";

  tap_text(text_of(lang_enum::TXT_RETRY_BIG_BOSS));
  wait_for([] { return field().state_machine().is_in(state_time_battle); });
  tap_text(text_of(lang_enum::TXT_RETREAT));
  EXPECT_EQ(field().game_data().wave_phase, 1);

  tap_text(text_of(lang_enum::TXT_RETRY_BIG_BOSS));
  fight_until([] { return stage() == 16; });
  EXPECT_FALSE(is_losing());
}

TEST_F(Field, ARetryRightAfterTimeUpIsNotUndoneByThePendingRestart) {
  begin({.stage = 15, .levels = MIGHTY_HERO}, {{"t_b_s", 3}});
  reach_big_boss();
  wait_for(is_losing);
  tap_text(text_of(lang_enum::TXT_RETRY_BIG_BOSS));
  // Long enough for a restart left over from the time-up to strike, yet short of the new fight's
  // own limit of 3 seconds.
  host.wait(2);
  EXPECT_TRUE(field().state_machine().is_in(state_time_battle));
}

TEST_F(Field, ABonusTargetCaughtJustBeforeABigBossFightEndsStillPays) {
  struct ending {
    const char* name;
    double seconds_left;
    std::function<void()> play;
  };
  const ending endings[] = {
      {"time-up before the prize falls", 0.3, [&] { wait_for(is_losing); }},
      {"retreat while the prize flies", 3,
       [&] {
         // Gives the prize time to fall and start its flight, so that the retreat happens in the
         // middle of it.
         host.wait(0.8);
         tap_text(text_of(lang_enum::TXT_RETREAT));
       }},
  };
  const auto target_in_reach = [] {
    const auto target = field().touch_obj_list().target();
    return target && target->x > 700 ? target : nullptr;
  };
  const auto seconds_left = [] { return field().brain().memory.time_limit - field().brain().memory.total_time; };
  for (const ending& each : endings) {
    // The first ending leaves the flag set, and with it the second pass would repeat ordinary
    // waves and never reach the big boss.
    logic::game::save_data::getInstance().set_is_losing_big_boss(false);
    nlohmann::json short_fight = KEY_TARGETS;
    short_fight["t_b_s"] = 4;
    begin({.stage = 15, .levels = MIGHTY_HERO}, short_fight);
    const double keys = user().key();
    reach_big_boss();
    wait_for([&] { return target_in_reach() && seconds_left() < each.seconds_left; });
    host.tap(*target_in_reach());
    each.play();
    host.wait(3);
    // The target is worth 2.5 keys, which are credited as 3.
    EXPECT_EQ(user().key(), keys + 3) << each.name;
  }
}

TEST_F(Field, ARetryTakesTheMonsterAwayWithItsNameAndHitPoints) {
  begin({.stage = 15, .levels = MIGHTY_HERO}, {{"t_b_s", 3}});
  reach_big_boss();
  wait_for(is_losing);
  wait_for([] { return field().state_machine().is_in(state_battle); });
  const auto captions = [] {
    std::vector<std::string> texts;
    for (const visible_text& each : visible_texts()) {
      if (each.field->is_within(field().ui_scene().monster_info()) ||
          each.field->is_within(field().ui_scene().hp_gauge())) {
        texts.push_back(each.field->text());
      }
    }
    return texts;
  };
  // The two are the monster's name and its hit points. Finding them here shows that the empty
  // results below come from the retry and not from a search that finds nothing.
  ASSERT_EQ(captions().size(), 2u);

  tap_text(text_of(lang_enum::TXT_RETRY_BIG_BOSS));
  EXPECT_THAT(captions(), IsEmpty());
  wait_for([] { return field().state_machine().is_in(state_appear_monster); });
  host.wait(0.2);
  EXPECT_THAT(captions(), IsEmpty()) << "while the big boss comes in";
  wait_for([] { return field().state_machine().is_in(state_time_battle); });
  EXPECT_THAT(captions(), Contains(testing::HasSubstr(monster().record().name())));
}

TEST_F(Field, ADragonGivesItsHeartAndTheNextMapIsAnnounced) {
  begin({.stage = 100, .levels = {{0, 4000}, {1, 1}, {2, 1}}});
  reach_big_boss();
  EXPECT_TRUE(monster().is_dragon());
  fight_until([] { return stage() == 101; });
  EXPECT_EQ(user().dragon_total_kill_count(), 1);
  // Of the members 0, 1 and 2 in the save, it is member 2 who gets the heart.
  EXPECT_TRUE(logic::levelup::levelup_info_manager::getInstance().has_dragon_heart(2));
  host.wait(0.8);
  EXPECT_TRUE(has_popup(popup_enums::POPUP_DRAGON_HEART));
  EXPECT_TRUE(find_text("Entering Toadstool Glen"));
  EXPECT_EQ(field().bg_scene().bg().alpha, 1);
}

TEST_F(Field, TheBonusTargetIsCaughtOnceByATapAndByTheTrap) {
  begin({.stage = 61}, KEY_TARGETS);
  const auto target = [] { return field().touch_obj_list().target(); };
  wait_for([&] { return target() && target()->x > 700; });
  const double hp = monster().hp();
  host.tap(*target());
  // The second tap falls on a target that is already caught. It must neither pay again nor reach
  // the monster behind, hence the 3 keys and the unchanged hit points below.
  host.tap(*target());
  wait_for([&] { return !target(); });
  host.wait(2);
  EXPECT_EQ(user().key(), 3);
  EXPECT_EQ(monster().hp(), hp);

  // On the first pass there is no trap, so the target leaves untapped and the keys stay at 3. The
  // trap is bought at the end of that pass and catches the next target, which makes 6.
  for (const double keys : {3, 6}) {
    wait_for(target);
    wait_for([&] { return !target(); });
    host.wait(2);
    EXPECT_EQ(user().key(), keys);
    user().buy_gold_trap();
  }
}

TEST_F(Field, TheLastStageLeadsToTheEndingAlsoAfterARestart) {
  begin({.stage = game_enum::FINAL_STAGE, .levels = {{0, 4999}}});
  fight_until([] { return drive::current_screen() == 6; });
  play("wait 1\nrestart\nuntil screen 6");
}

TEST_F(Field, PlayGoesOnWithoutItsMapEffectsAndBonusTarget) {
  resume({.stage = 50, .levels = MIGHTY_HERO});
  for (const char* lost : {"full_img/game", "skeleton/effect", "skeleton/touch_obj"}) {
    // Demands that something was deleted, since a wrong path would let the test pass with every
    // image in place. The restart has to come afterwards, so that the game loads without them.
    ASSERT_GT(std::filesystem::remove_all(conf::cdnurl() + "images/" + lost), 0u);
  }
  restart_to_fight();
  configure({{"mo_a_c", 1}, {"mo_a_r", 100}});
  play("until popup 0\nwait 1\ntap-text Confirm\nwait 1");
  kill_one();
  configure();
  host.wait(5);
  EXPECT_FALSE(field().touch_obj_list().target());
  for (const auto& layer : field().effect_scene().children())
    EXPECT_TRUE(dynamic_cast<sprite&>(*layer).children().empty());
  EXPECT_GT(user().gold(), 0);
}

TEST_F(Field, LostPortraitsAndIconsAreNotReportedAndALostMonsterOnlyOnce) {
  resume({.stage = 61, .levels = MIGHTY_HERO});
  ASSERT_GT(std::filesystem::remove_all(conf::cdnurl() + "images/overview_img"), 0u);
  play("restart\nuntil screen 1\nwait 2");
  configure();
  logic::item::item_manager::getInstance().use_item(0);
  play("tap 178 36\nwait 2");
  EXPECT_FALSE(has_popup(popup_enums::POPUP_COMMON));

  std::filesystem::remove_all(conf::cdnurl() + "images/skeleton/monster");
  // The images went while the game was running, so the loss shows when the next monster is needed.
  // The twelve seconds after the popup is confirmed leave time for a second report, which must not
  // come.
  kill_one();
  play("until popup 0\nwait 1\ntap-text Confirm\nwait 12");
  EXPECT_FALSE(has_popup(popup_enums::POPUP_COMMON));
}

TEST_F(Field, TheCoinBurstAndAFrameEffectPlayAndRemoveThemselves) {
  begin({});
  const census before = take_census();
  EXPECT_FALSE(field().effect_scene().make(effect_enum::TYPE_THUNDER, ON_MONSTER));
  EXPECT_TRUE(field().effect_scene().make(effect_enum::TYPE_COIN_PARTICLE, ON_MONSTER));
  EXPECT_TRUE(field().effect_scene().sprite_effect().make(std::vector(12, texture::white()), ON_MONSTER));
  host.wait(0.1);
  EXPECT_EQ(take_census().display_objects, before.display_objects + 3);
  host.wait(3);
  // Compares with the count taken before the effects, so an object that stayed behind would show.
  EXPECT_EQ(take_census().display_objects, before.display_objects);
}

TEST_F(Field, BackgroundResurrectionAndImportAreSafeInEveryState) {
  begin({.stage = 104, .levels = MIGHTY_HERO}, {{"t_b_s", 1}});
  logic::game::save_data::getInstance().set_did_review(true);
  const auto file = folder.path() / "qm_save.dat";
  // The answer is prepared before the dialog is opened, and the import below does the same.
  host.answer_next_dialog(file);
  save_to_file::getInstance().save();
  host.wait(0.1);
  bool is_restored = false;
  const connection restoring =
      logic::game::game_manager::getInstance().on(game_enum::EVENT_REFRESH, [&] { is_restored = true; });
  const auto import = [&] {
    // Cleared for each import, or the wait would end at once on the refresh of an earlier one.
    is_restored = false;
    host.answer_next_dialog(file);
    save_to_file::getInstance().load();
    wait_for([&] { return is_restored; });
  };
  const auto expect_fresh_start_at = [&](int expected) {
    wait_for([] { return field().visible; });
    EXPECT_EQ(stage(), expected);
    EXPECT_EQ(field().game_data().wave_phase, 1);
    EXPECT_FALSE(is_losing());
    wait_for([] { return field().brain().is_battle_mode(); });
  };

  // Each state is interrupted four ways: by the background, by an import, by a resurrection, and
  // by an import on top of that, which also brings stage 104 back for the next state.
  for (const field_state* interrupted : {&state_make_monster, &state_appear_monster, &state_battle, &state_time_battle,
                                         &state_dead_ing, &state_idle_before_battle, &state_stage_clear, &state_idle}) {
    const auto reach = [&] {
      // The field is idle after a time-up.
      if (interrupted == &state_idle) reach_big_boss(), wait_for(is_losing);
      fight_until([&] { return field().state_machine().is_in(*interrupted); });
    };
    reach();
    host.away(5);
    kill_one();

    import();
    expect_fresh_start_at(104);
    // The import has begun the stage again, so the field must be brought back to the state before
    // it is interrupted once more.
    reach();
    import();
    expect_fresh_start_at(104);
    reach();
    ASSERT_TRUE(logic::rebirth::rebirth_manager::getInstance().rebirth());
    expect_fresh_start_at(1);
    EXPECT_EQ(user().gold(), 0);
    import();
    expect_fresh_start_at(104);
  }
}

}  // namespace
}  // namespace qm::test
