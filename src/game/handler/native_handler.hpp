#pragma once

#include "game/com/tovel/extension.hpp"
#include "game/handler/adcolony_handler.hpp"
#include "game/logic/game/game_enum.hpp"

namespace qm::handler {

/// Turns the game's requests into native calls, and hands out what the store and the video networks answer.
class native_handler {
 public:
  /// A purchase whose status came in the background stays complete until the game is back.
  enum purchase_state { IAP_STATE_NONE, IAP_STATE_PURCHASING, IAP_STATE_RESTORING, IAP_STATE_COMPLETE };

  static constexpr std::string_view STR_UNITY_ADS = "unityads";
  static constexpr std::string_view STR_ADCOLONY = "adcolony";
  static constexpr std::string_view FAIL_AD_REASON_CALL_AGAIN = "call_again";
  static constexpr std::string_view FAIL_AD_REASON_EMPTY = "empty";
  static constexpr std::string_view FAIL_AD_REASON_CANCEL = "canceled";

  /// Logs in to the games service, and prepares rewarded video and the store.
  native_handler();

  void activate() { native_extension_.app_become_active(); }
  /// The native side is not told of it.
  void deactivate() {}

  purchase_state iap_state() const { return iap_state_; }
  /// Ends a complete purchase; false in any other state, and in the background.
  bool reset_iap_state();

  /// A rewarded video has been asked for, and has neither failed nor been paid.
  bool did_send_show_reward_ads() const { return did_send_show_reward_ads_; }
  /// Hands out the reward that arrived in the background; false when none did.
  bool take_reserved_reward();

  bool is_playing_initial_ads() const { return is_playing_initial_ads_; }
  void set_is_playing_initial_ads(bool is_playing) { is_playing_initial_ads_ = is_playing; }

 private:
  void listen();
  void init_services();

  void buy(const std::string& product_id);
  void restore();
  void begin_store_request(purchase_state state);
  void onPurchaseStatus(std::string_view level);

  void show_interstitial();
  void show_rewarded_video(const game_enum::ad_request& request);
  void onVideoStatus(std::string_view level);
  void onAdcolonyResult(std::string_view result);
  void fail_video(bool is_for_want_of_videos);
  void give_reward(std::string_view label);
  void hand_out_reward(std::string_view label);

  com::tovel::extension native_extension_;
  adcolony_handler adcolony_;
  connections listening_;

  purchase_state iap_state_ = IAP_STATE_NONE;
  bool did_send_show_reward_ads_ = false;
  bool is_playing_initial_ads_ = false;
  int ad_reward_type_ = game_enum::AD_REWARD_NONE;
  std::string str_reward_reserved_ad_;
};

}  // namespace qm::handler
