/*
 * Exercises what the game asks of the device around it: purchases, restoring them, videos for a
 * reward, rankings and web pages. The first fixture plays through the visible screens with drive
 * scripts and checks the wallet, the popups and whether touches work again after each request. The
 * second puts a recorder in place of the native side, compares the exact calls, and emits the
 * answers itself, including late, repeated and unasked ones. In both, a request blocks or pauses
 * the game until its answer arrives, so most tests end by proving that play goes on.
 */
#include <fmt/format.h>

#include "engine/display/display_tree.hpp"
#include "game/common_lib/layer/layer_manager.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/leaderboard/leaderboard_manager.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/settings.hpp"
#include "host/stand_in/ledger.hpp"
#include "scenarios/field_scenario.hpp"

namespace qm::test {
namespace {

using namespace lang_enum;
using logic::game::game_manager;
using logic::reward::reward_manager;
using logic::shop::shop_manager;
using testing::ElementsAre;
using testing::IsEmpty;

// The ids that `until popup` waits for and `drive::open_popups()` lists; the 3 written out in the
// scripts below is SHOP.
constexpr int MESSAGE_BOX = 0, SHOP = 3, OFFLINE_GOLD = 8, PURCHASE_NOTICE = 11, VIDEO_NOTICE = 12;
constexpr double ITEM_TAB = 300, MENU_TAB = 420;
constexpr char STORE_LABEL[] = "Test store: nothing is charged";

headless_options on(device_kind kind) {
  headless_options options;
  options.kind = kind;
  return options;
}

/// A returning player on an iOS device, whose only hero waits for taps: nothing changes the wallet by itself.
class Services : public field_scenario {
 protected:
  Services() : field_scenario(on(device_kind::ios)) { resume(); }

  /// Scrolls the tab to the row of that title and taps its button.
  void tap_row(double tab_x, const std::string& title) {
    // The downward drag returns the list to its top, so the search below starts from the same
    // place wherever an earlier call left it.
    play(fmt::format("tap {} 30\nwait 0.5\ndrag 200 120 200 520 0.2\nwait 2", tab_x));
    const auto is_in_reach = [&] {
      const auto found = find_text(title);
      return found && found->bounds.y < host.to_pixels({0, 460}).y;
    };
    // Moves 100 units at a time until the title lies above y = 460, where the button below it can
    // be tapped too. It gives up after 20 drags, and `value()` then throws if the title was never
    // found.
    for (int drags = 0; drags < 20 && !is_in_reach(); ++drags) play("drag 200 400 200 300 1\nwait 1");
    // The button is tapped at x = 400, 30 units below the top edge of the title.
    const point offset = host.to_pixels({400, 30});
    host.tap({offset.x, find_text(title).value().bounds.y + offset.y});
    host.wait(0.5);
  }

  void ask_for_gems() { play("tap-text $9.99\nwait 0.5"); }
  void leave_the_shop() {
    // The shop must be the only popup left, which also catches a notice that a purchase should not
    // have opened.
    EXPECT_THAT(drive::open_popups(), ElementsAre(SHOP));
    play("tap 903 42\nwait 1");
  }

  void ask_for_free_gold() { tap_row(MENU_TAB, text_of(TXT_FREE_GOLD)); }

  void confirm(int popup, const std::string& text = {}) {
    play(fmt::format("until popup {}\nwait 1", popup));
    EXPECT_TRUE(text.empty() || find_text(text)) << text;
    tap_text(text_of(TXT_CONFIRM));
    host.wait(1);
    // Only this popup has to be gone; others, such as the shop under a purchase notice, may stay
    // open.
    EXPECT_THAT(drive::open_popups(), testing::Not(testing::Contains(popup)));
  }

  // One gold for each second away. Tests set it before a request so that time spent in a store or
  // a video would show up in the wallet if it were taken for absence.
  static void earn_while_away() { logic::game::save_data::getInstance().set_bonus_gold(1); }

  /// The game takes touches, and a stay in the background pays.
  void expect_back_to_normal() {
    EXPECT_TRUE(layer_manager::getInstance().touchable());
    earn_while_away();
    const double gold = user().gold();
    play("away 100");
    // 100 seconds away bring exactly 100 gold, and they are in the wallet before the notice is
    // confirmed.
    EXPECT_EQ(user().gold(), gold + 100);
    confirm(OFFLINE_GOLD);
  }
};

/// The parameter is the line of the script that decides when the answers come.
class ServicesAnswering : public Services, public testing::WithParamInterface<const char*> {};

// Only the first character is looked at: the empty script ends at once and gives "InFront", any
// other gives "InTheBackground".
INSTANTIATE_TEST_SUITE_P(, ServicesAnswering, testing::Values("", "native background"),
                         [](const auto& info) { return *info.param ? "InTheBackground" : "InFront"; });

TEST_P(ServicesAnswering, GemsAreCreditedOnceAndSaved) {
  earn_while_away();
  play("tap-text SHOP\nuntil popup 3\nwait 1");
  // The totals after the first and the second purchase, so each adds 210 and a double credit would
  // fail at once.
  for (const double gems : {210, 420}) {
    play(GetParam());
    ask_for_gems();
    EXPECT_TRUE(find_text(STORE_LABEL));
    play("tap-text Buy\nwait 3");
    confirm(PURCHASE_NOTICE);
    EXPECT_EQ(user().ruby(), gems);
  }
  leave_the_shop();
  // The store was open twice with the bonus set, yet none of that time was paid as absence.
  EXPECT_EQ(user().gold(), 0);
  expect_back_to_normal();

  restart_to_fight();
  EXPECT_EQ(user().ruby(), 420);
}

TEST_P(ServicesAnswering, OneTimeGoodsAreBoughtOnceAndRestoredOnAnotherDevice) {
  for (const char* goods : {"Fairy's Fly Swatter", "Candy"}) {
    play(GetParam());
    tap_row(ITEM_TAB, goods);
    play("tap-text Buy\nwait 3");
    // A second tap on goods already owned must not open the store.
    tap_row(ITEM_TAB, goods);
    EXPECT_FALSE(find_text(STORE_LABEL));
  }
  EXPECT_TRUE(user().has_gold_trap() && user().has_candy());

  // The account is taken before the folder changes and written into the new one after the restart,
  // so the purchases move to the other device while the saved game stays behind.
  const auto account = stand_in::ledger::load();
  host.options.data_dir = folder / "other_device";
  game.restart();
  ASSERT_TRUE(account.save());
  resume();
  ASSERT_FALSE(user().has_gold_trap() || user().has_candy());

  play(GetParam());
  tap_row(MENU_TAB, text_of(TXT_FLY_SWATTER_RESTORE_TITLE));
  host.wait(2);
  confirm(MESSAGE_BOX, "Successfully restored.");
  EXPECT_TRUE(user().has_gold_trap() && user().has_candy());
  expect_back_to_normal();
}

TEST_P(ServicesAnswering, VideosGiveGoldAndBothTimedItemsAndNoOfflineGold) {
  earn_while_away();
  const auto watch = [&] {
    host.wait(4);
    // After 4 seconds the video is still playing and the display stands still; the 3 seconds after
    // that let it finish.
    EXPECT_FALSE(display_tree::getInstance().is_started());
    host.wait(3);
  };

  play(GetParam());
  ask_for_free_gold();
  watch();
  confirm(VIDEO_NOTICE);
  const double reward = reward_manager::getInstance().calc_ad_reward();
  ASSERT_GT(reward, 0);

  const auto& items = logic::item::item_info_manager::getInstance();
  for (const auto& [index, title] : {std::pair{0, "Fury Potion"}, {1, "Lucky Clover"}}) {
    play(GetParam());
    tap_row(ITEM_TAB, title);
    EXPECT_FALSE(items.is_using(index));
    watch();
    EXPECT_TRUE(items.is_using(index));
  }
  EXPECT_THAT(drive::open_popups(), IsEmpty());
  // Exactly one reward: the two item videos add no gold, and neither does the time spent watching.
  EXPECT_EQ(user().gold(), reward);
  expect_back_to_normal();
}

TEST_F(Services, APurchaseThatIsCancelledOrFailsGivesNothingAndSaysNothing) {
  play("tap-text SHOP\nuntil popup 3\nwait 1");
  for (const char* way_out : {"tap-text Cancel", "back"}) {
    ask_for_gems();
    ASSERT_TRUE(find_text(STORE_LABEL));
    play(way_out);
    host.wait(1);
  }
  play("native fail");
  ask_for_gems();
  EXPECT_FALSE(find_text(STORE_LABEL));
  EXPECT_EQ(user().ruby(), 0);
  leave_the_shop();
  expect_back_to_normal();
}

TEST_F(Services, AVideoThatIsCancelledOrMissingPaysNothingAndCanBeAskedForAgain) {
  ask_for_free_gold();
  play("tap-text Cancel\nwait 6");
  EXPECT_EQ(user().gold(), 0);
  expect_back_to_normal();

  play("native empty");
  ask_for_free_gold();
  confirm(MESSAGE_BOX, text_of(TXT_AD_FAIL));
  expect_back_to_normal();
}

TEST_F(Services, TheGameStaysStoppedWhileAVideoPlaysOrItsWindowIsHidden) {
  ask_for_free_gold();
  // Returning from the background while the video runs must not start the display again.
  play("away 1");
  EXPECT_FALSE(display_tree::getInstance().is_started());
  host.deactivate();
  // Longer than the 7 seconds a video is given above, so it would be over by now; the reward still
  // waits until the window is active again.
  host.wait(10);
  EXPECT_FALSE(display_tree::getInstance().is_started());
  EXPECT_EQ(user().gold(), 0);
  host.activate();
  confirm(VIDEO_NOTICE);
}

TEST_F(Services, RequestsEndAlsoWithNothingToRestoreAndWithNoNativeSide) {
  const auto restore_in_vain = [&] {
    tap_row(MENU_TAB, text_of(TXT_FLY_SWATTER_RESTORE_TITLE));
    confirm(MESSAGE_BOX, "Failed to restore.");
  };
  restore_in_vain();

  // Without a native side no answer can come from outside, so each request has to end by itself,
  // with a message or with nothing happening.
  play("native none\nuntil screen 1\nwait 2");
  restore_in_vain();
  tap_row(ITEM_TAB, "Candy");
  EXPECT_FALSE(user().has_candy() || find_text(STORE_LABEL));
  ask_for_free_gold();
  confirm(MESSAGE_BOX, text_of(TXT_AD_FAIL));
  expect_back_to_normal();
}

TEST_F(Services, TheRankingShowsTheBestValuesAndOnlyWebAddressesAreOpened) {
  using namespace logic::leaderboard;
  // The best value stands in the middle, so keeping the first or the last one would not pass.
  for (const int stage : {321, 654, 87}) {
    leaderboard_manager::getInstance().dispatch(leaderboard_manager::EVENT_RECORD,
                                                {leaderboard_enum::ID_STAGE_LV(), stage});
  }
  restart_to_fight();
  tap_row(MENU_TAB, text_of(TXT_RANK));
  EXPECT_TRUE(find_text("Farthest mile") && find_text("654") && find_text("Hero level"));
  play("tap-text Close");

  // None of these may open: other schemes, an option-like word, an address with a space, and one
  // that merely begins with "http". The list of opened pages at the end must hold the menu's page
  // alone.
  for (const char* url : {"file:///etc/passwd", "javascript:go()", "--help", "market://x", "http://a b", "httpx://a"}) {
    game_manager::getInstance().show_webpage(url);
  }
  tap_row(MENU_TAB, text_of(TXT_VIEW_ANOTHER_GAME));
  EXPECT_THAT(host.opened_pages(), ElementsAre(settings::URL_KORAVEL_GAMES));
}

/// Writes each call down with the types of its arguments, and answers nothing by itself.
struct recording_native : native_port {
  std::optional<std::string> call(const std::string& name, const std::vector<native_value>& arguments) override {
    // Indexed by the alternative that the variant holds, so the order must match that of
    // `native_value`. The first is written bare: a call of vibration with the integer 300 becomes
    // "vibration,i:300".
    static constexpr const char* TYPE_MARKS[] = {"", "i:", "u:", "d:", "b:"};
    std::string& line = calls.emplace_back(name);
    for (const native_value& each : arguments) {
      std::visit([&](const auto& value) { line += fmt::format(",{}{}", TYPE_MARKS[each.index()], value); }, each);
    }
    return std::nullopt;
  }

  std::vector<std::string> calls;
};

class NativeWire : public field_scenario {
 protected:
  NativeWire() : field_scenario(on(device_kind::android), "dev") {
    // The recorder is a member and exists only after the base class has set up the game, hence the
    // restart that makes the game begin with it.
    host.options.native = &native;
    game.restart();
  }
  // Members are destroyed before the base class, so the host is stopped here, while the recorder
  // it points to still exists.
  ~NativeWire() override { host.kill(); }

  // Empties the record as it returns it, so each check sees only the calls made since the last
  // one.
  std::vector<std::string> new_calls() { return std::exchange(native.calls, {}); }
  static void buy_gems() { shop_manager::getInstance().buy_cash_item(logic::shop::shop_enum::TYPE_RUBY1); }

  recording_native native;
};

TEST_F(NativeWire, CallsKeepTheirNamesOrderAndTypes) {
  // Ends in an open "b:", completed below with "true" or "false" for whether a reward is due.
  const std::string video = fmt::format("unity_ads,{},rewardedVideoZone,b:", settings::UNITY_ADS_ID_ANDROID);
  EXPECT_THAT(new_calls(),
              ElementsAre(fmt::format("server_info,,,apple,,i:0,b:true,{},{},https://{}/qm/", settings::CRYPTO_KEY,
                                      settings::CRYPTO_IV, settings::PAY_SERVER_ADDRESS),
                          "play_game_service", video + "false", "iap_init"));
  resume();
  EXPECT_THAT(new_calls(),
              testing::Contains(fmt::format("leaderboard_submit,{},d:1", settings::LEADERBOARD_HERO_ANDROID)));
  // The key is handed to the native side in the first call but must not turn up in the debug
  // output.
  EXPECT_THAT(debug_lines, testing::Each(testing::Not(testing::HasSubstr(settings::CRYPTO_KEY))));

  auto& bus = game_manager::getInstance();
  bus.dispatch_event(game_enum::EVENT_VIBRATE, 300);
  bus.dispatch_event(game_enum::EVENT_PHONE_NOTI, {"title", "text", 60});
  bus.dispatch_event(game_enum::EVENT_PHONE_NOTI_CANCEL);
  // The empty address yields no call, which is why the list below has no entry for it.
  bus.dispatch_event(game_enum::EVENT_SHOW_WEBPAGE, "");
  bus.dispatch_event(game_enum::EVENT_SHOW_ADS, {.need_reward = true});
  bus.dispatch_event(game_enum::EVENT_SHOW_ADS, {});
  play("away 1\nwait 1");
  EXPECT_THAT(new_calls(), ElementsAre("vibration,i:300", "notification,title,text,u:60", "noti_cancel", video + "true",
                                       fmt::format("chartboost,{},{},b:true", settings::CHARTBOOST_ID_ANDROID,
                                                   settings::CHARTBOOST_SIGNATURE_ANDROID),
                                       "fb_log_activate"));
  EXPECT_TRUE(bus.did_show_initial_ads());
}

TEST_F(NativeWire, OnePurchaseIsOutAtATimeAndAnyStatusEndsIt) {
  resume();
  // Each status with the total of gems expected after it. The name after the first bar decides
  // what is paid, "fail" pays nothing, and an unfamiliar first word or further parts do no harm.
  const std::pair<const char*, double> statuses[] = {
      {"", 0}, {"ruby1", 0}, {"fail|ruby1", 0}, {"ok|unknown", 0}, {"whatever|ruby2|more", 210}};
  for (const auto& [level, gems] : statuses) {
    new_calls();
    buy_gems();
    buy_gems();
    // Two requests, one call: the second is dropped while the first is out.
    EXPECT_THAT(new_calls(), ElementsAre(testing::MatchesRegex("iap_buy,ruby1,[0-9]{16}"))) << level;
    // A status under another name must neither pay nor release the touches, even with a message
    // that would fit a purchase.
    native.status.emit("something_else", "ok|ruby1");
    host.wait(1);
    EXPECT_FALSE(layer_manager::getInstance().touchable());

    native.status.emit("iap_buy", level);
    host.wait(1);
    EXPECT_TRUE(layer_manager::getInstance().touchable());
    EXPECT_EQ(user().ruby(), gems) << level;
  }
}

TEST_F(NativeWire, APurchaseReportedDuringStartUpJoinsTheSavedGame) {
  resume({.ruby = 5});
  game.restart();
  native.status.emit("iap_buy", "ok|ruby1");
  play("until screen 1");
  // 5 saved gems and 14 from the purchase make 19. The same total after another restart shows that
  // it was saved and not credited again.
  EXPECT_EQ(user().ruby(), 19);
  restart_to_fight();
  EXPECT_EQ(user().ruby(), 19);
}

TEST_F(NativeWire, AVideoIsPaidOnceAndOnlyWhenItWasAskedFor) {
  resume();
  native.status.emit("unity_ads", "ok");
  EXPECT_EQ(user().gold(), 0);

  reward_manager::getInstance().dispatch_show_ad(true, game_enum::AD_TYPE_UNITY_ADS, game_enum::AD_REWARD_GOLD);
  host.deactivate();
  // The answers arrive while the game is inactive: the second "ok" must not pay twice, and the
  // late failure must not take the reward back.
  for (const char* level : {"ok", "ok", "fail|canceled"}) native.status.emit("unity_ads", level);
  host.activate();
  // Activation alone pays nothing yet; the reward comes once the game runs on, and the further
  // "ok" after that adds none.
  EXPECT_EQ(user().gold(), 0);
  host.frames(2);
  native.status.emit("unity_ads", "ok");
  play("away 1\nwait 1");
  EXPECT_EQ(user().gold(), reward_manager::getInstance().calc_ad_reward());
}

}  // namespace
}  // namespace qm::test
