/*
 * Passes the game's events to the native extension and turns the answers into goods and rewards.
 * Store requests leave through buy or restore and come back to onPurchaseStatus as text split at
 * '|'. Rewarded videos leave through show_rewarded_video and end in give_reward or fail_video.
 * Both kinds of answer may arrive in the background: a purchase then stays complete until
 * reset_iap_state succeeds, and a reward is kept until take_reserved_reward is called.
 */
#include "game/handler/native_handler.hpp"

#include "engine/display/display_tree.hpp"
#include "game/conf.hpp"
#include "game/loading/loading_manager.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/leaderboard/leaderboard_manager.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/shop/cash_goods_manager.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/logic/util/split.hpp"
#include "game/logic/util/util.hpp"

namespace qm::handler {
namespace {

using namespace game_enum;
using namespace lang_enum;
using com::tovel::extension;
using logic::game::game_manager;
using logic::leaderboard::leaderboard_manager;
using logic::shop::shop_manager;

constexpr unsigned PAYLOAD_DIGITS = 16;

bool is_in_foreground() { return display_tree::getInstance().is_started(); }

void tell(text_key title, text_key text) { front_end::get().show_message(text_of(title), text_of(text)); }

}  // namespace

// The listeners are connected first, so an answer that comes while the services start is not lost.
native_handler::native_handler() : adcolony_(enums::ADCOLONY_ID(), enums::ADCOLONY_ZONE()) {
  listen();
  init_services();
}

void native_handler::listen() {
  auto& game = game_manager::getInstance();
  auto& shop = shop_manager::getInstance();
  auto& boards = leaderboard_manager::getInstance();
  extension& native = native_extension_;

  const auto notify = [&native](const phone_noti& noti) {
    native.notification(noti.title, noti.msg, static_cast<std::uint32_t>(noti.sec));
  };
  const auto show_page = [&native](const std::string& url) {
    if (!url.empty()) native.web_show(url);
  };
  const auto show_ad = [this](const ad_request& request) {
    request.need_reward ? show_rewarded_video(request) : show_interstitial();
  };
  const auto record = [&native](const logic::leaderboard::leaderboard_record& entry) {
    // Entries without an id or with a value below 1 are not sent: 0 is dropped, 1 is recorded.
    if (!entry.id.empty() && entry.value >= 1) native.gamecenter_leaderboard_record(entry.id, entry.value);
  };

  // The callbacks hold this or a reference to native_extension_, so they must not outlive the
  // handler. listening_ is declared after native_extension_ and adcolony_, and is therefore
  // destroyed before them.
  listening_ = {
      native.on(extension::EVENT_BUY, [this](const std::string& level) { onPurchaseStatus(level); }),
      native.on(extension::EVENT_UNITY_ADS, [this](const std::string& level) { onVideoStatus(level); }),
      adcolony_.on(adcolony_handler::EVENT_RESULT, [this](std::string_view result) { onAdcolonyResult(result); }),
      game.on(EVENT_VIBRATE, [&native](int millisec) { native.vibrate(millisec); }),
      game.on(EVENT_PHONE_NOTI, notify),
      game.on(EVENT_PHONE_NOTI_CANCEL, [&native] { native.noti_cancel(); }),
      game.on(EVENT_SHOW_WEBPAGE, show_page),
      game.on(EVENT_SHOW_ADS, show_ad),
      shop.on(shop_manager::EVENT_BUY_CASH_ITEM, [this](const std::string& product_id) { buy(product_id); }),
      shop.on(shop_manager::EVENT_RESTORE, [this] { restore(); }),
      boards.on(leaderboard_manager::EVENT_RECORD, record),
      boards.on(leaderboard_manager::EVENT_SHOW,
                [&native](const auto& id) { native.gamecenter_leaderboard_show(id); })};
}

void native_handler::init_services() {
  native_extension_.server_info({.plat_form = "apple",
                                 .is_debug = conf::is_debug(),
                                 .crypto_key = settings::CRYPTO_KEY,
                                 .crypto_iv = settings::CRYPTO_IV,
                                 .pay_url = std::string("https://") + settings::PAY_SERVER_ADDRESS + "/qm/"});
  native_extension_.gamecenter_login();
  native_extension_.unity_ads_init(enums::UNITY_ADS_ID(), enums::UNITY_ADS_ZONE());
  for (const auto& [type, goods] : logic::shop::cash_goods_manager::getInstance().all_data()) {
    native_extension_.iap_push_goods_info(goods.product_id, goods.price, goods.currency);
  }
  native_extension_.iap_init();
  native_extension_.iap_load_product();
}

bool native_handler::reset_iap_state() {
  if (!is_in_foreground() || iap_state_ != IAP_STATE_COMPLETE) return false;
  iap_state_ = IAP_STATE_NONE;
  return true;
}

void native_handler::buy(const std::string& product_id) {
  if (product_id.empty()) return;
  begin_store_request(IAP_STATE_PURCHASING);
  // Answers in the store's place, so the request ends in the usual way: the circle is hidden and
  // the state is cleared. The reason "no_store" brings no message.
  if (!native_extension_.is_connected()) return onPurchaseStatus("fail|no_store");
  native_extension_.iap_buy(product_id, logic::util::make_random_str(PAYLOAD_DIGITS));
}

void native_handler::restore() {
  begin_store_request(IAP_STATE_RESTORING);
  // The second field "restore" is what makes onPurchaseStatus show the message about the failed
  // restore.
  if (!native_extension_.is_connected()) return onPurchaseStatus("fail|restore");
  native_extension_.iap_restore();
}

void native_handler::begin_store_request(purchase_state state) {
  iap_state_ = state;
  // Forced, so that the circle appears on the login screen too.
  loading_manager::getInstance().show_circle(true);
}

// Expects two fields. "fail|restore" splits into "fail" and "restore" and shows a message; with
// any other first field the second is taken as the product id and granted. A text without '|'
// grants nothing, but still ends the request.
void native_handler::onPurchaseStatus(std::string_view level) {
  loading_manager::getInstance().hide_circle();
  const auto fields = logic::util::split(level, '|');
  const bool has_result = fields.size() >= 2;
  if (has_result && fields[0] == "fail") {
    if (fields[1] == "restore") tell(TXT_FAIL, TXT_RESTORE_FAIL);
  } else if (has_result) {
    shop_manager::getInstance().buy_cash_item_complete(fields[1]);
    logic::log::track_event("buy goods", "buy", fields[1]);
    // Only the first status after a restore brings this message, because the state is left below.
    // Further products are still granted, without a message.
    if (iap_state_ == IAP_STATE_RESTORING) tell(TXT_SUCCESS, TXT_RESTORE_SUCCESS);
  }
  // Set first because reset_iap_state accepts no other state. In the background the reset is
  // refused and the state stays complete.
  iap_state_ = IAP_STATE_COMPLETE;
  reset_iap_state();
}

void native_handler::show_interstitial() {
  game_manager::getInstance().set_did_show_initial_ads(true);
  // Raised on Android only; it stays up until set_is_playing_initial_ads(false) is called.
  if (enums::is_android()) is_playing_initial_ads_ = true;
  if (enums::is_ios()) return native_extension_.openclik_show();
  native_extension_.chartboost_show(enums::CHARTBOOST_ID(), enums::CHARTBOOST_SIGNATURE());
}

void native_handler::show_rewarded_video(const ad_request& request) {
  // Kept here because the networks' answers do not say which reward was asked for.
  ad_reward_type_ = request.reward_type;
  did_send_show_reward_ads_ = true;
  // This network answers inside the call, so the flag above must already be set, or
  // onAdcolonyResult would drop the answer and the button would not be refreshed.
  if (request.ad_type == AD_TYPE_ADCOLONY) return adcolony_.show();
  // A missing native side is treated like a lack of videos, so the player gets the message.
  if (!native_extension_.is_connected()) return fail_video(true);
  native_extension_.unity_ads_show(enums::UNITY_ADS_ID(), enums::UNITY_ADS_ZONE());
}

void native_handler::onVideoStatus(std::string_view level) {
  // Answers that no request is waiting for are ignored, for instance a second one after the reward
  // was paid.
  if (!did_send_show_reward_ads_) return;
  loading_manager::getInstance().hide_circle();
  const auto fields = logic::util::split(level, '|');
  if (fields[0] == "ok") return give_reward(STR_UNITY_ADS);
  // "fail|empty" shows the message that there is no video; "fail|canceled" ends the request
  // without one.
  fail_video(fields.size() >= 2 && fields[1] == FAIL_AD_REASON_EMPTY);
}

void native_handler::onAdcolonyResult(std::string_view result) {
  if (!did_send_show_reward_ads_) return;
  if (result == adcolony_handler::RESULT_SUCCESS) return give_reward(STR_ADCOLONY);
  fail_video(result == adcolony_handler::RESULT_FAIL_EMPTY);
}

void native_handler::fail_video(bool is_for_want_of_videos) {
  // Left set, it would cost every later return from the background its offline gold. A reward that is held back is
  // still owed, though.
  did_send_show_reward_ads_ = !str_reward_reserved_ad_.empty();
  // The button that asked is disabled until it hears this.
  game_manager::getInstance().dispatch_event(EVENT_REFRESH_AD_COOLTIME);
  if (is_for_want_of_videos) front_end::get().show_message("", text_of(TXT_AD_FAIL));
}

// In the background only the label is kept. did_send_show_reward_ads_ stays set, since
// hand_out_reward pays nothing without it.
void native_handler::give_reward(std::string_view label) {
  if (is_in_foreground()) return hand_out_reward(label);
  str_reward_reserved_ad_ = label;
}

bool native_handler::take_reserved_reward() {
  if (str_reward_reserved_ad_.empty()) return false;
  // The exchange empties the reserved label before the reward is paid, so a second call finds
  // none. The string it returns lives until the call ends, which keeps the view valid.
  hand_out_reward(std::exchange(str_reward_reserved_ad_, {}));
  return true;
}

void native_handler::hand_out_reward(std::string_view label) {
  // Tests and clears the flag in one step, so one request pays at most once.
  if (!std::exchange(did_send_show_reward_ads_, false)) return;
  auto& items = logic::item::item_manager::getInstance();
  // The two item rewards use the item and return; show_ad_complete and the log event below are for
  // the other reward types.
  if (ad_reward_type_ == AD_REWARD_ITEM_TYPE1) return items.use_item(logic::item::item_enum::TYPE_1);
  if (ad_reward_type_ == AD_REWARD_ITEM_TYPE2) return items.use_item(logic::item::item_enum::TYPE_2);

  const int ad_type = label == STR_ADCOLONY ? AD_TYPE_ADCOLONY : AD_TYPE_UNITY_ADS;
  logic::reward::reward_manager::getInstance().show_ad_complete(ad_type);
  logic::log::track_event("ads", "show", std::string(label));
}

}  // namespace qm::handler
