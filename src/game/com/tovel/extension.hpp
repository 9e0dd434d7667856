#pragma once

#include "engine/ports/native.hpp"
#include "engine/runtime/event.hpp"

namespace qm::com::tovel {

/// What the native side needs to reach the maker's servers. It holds a key, so it is never logged.
struct server_facts {
  std::string url = {};
  std::string gcm_url = {};
  std::string plat_form = {};
  std::string uid = {};
  std::int32_t db_idx = 0;
  bool is_debug = false;
  std::string crypto_key = {};
  std::string crypto_iv = {};
  std::string pay_url = {};
};

/// The only place that talks to the native side. Each operation is one named call, and each status comes back as an
/// event that is named by its code and carries its payload. Without a native side nothing is sent and nothing comes.
class extension : public event_dispatcher {
 public:
  /// "fail|reason", or any other word and the product id.
  static constexpr event<std::string> EVENT_BUY{"iap_buy"};
  /// "ok", or any other word and a reason.
  static constexpr event<std::string> EVENT_UNITY_ADS{"unity_ads"};

  extension();
  extension(const extension&) = delete;

  bool is_connected() const { return native_ != nullptr; }

  std::optional<std::string> get_uuid() { return call("get_uuid"); }
  std::optional<std::string> get_hash() { return call("get_hash"); }
  void server_info(const server_facts& facts);

  void vibrate(std::int32_t millisec = 300) { call("vibration", {millisec}); }
  void notification(const std::string& title, const std::string& msg, std::uint32_t sec);
  void noti_cancel() { call("noti_cancel"); }
  void web_show(const std::string& url) { call("web_show", {url}); }

  void gamecenter_login() { call("play_game_service"); }
  void gamecenter_leaderboard_record(const std::string& id, double value) { call("leaderboard_submit", {id, value}); }
  void gamecenter_leaderboard_show(const std::string& id) { call("leaderboard_show", {id}); }

  void iap_init() { call("iap_init"); }
  /// Dropped while an earlier purchase waits for its status.
  void iap_buy(const std::string& product_id, const std::string& payload);
  /// Answered by one status for each product that is owned, or else by "fail|restore".
  void iap_restore() { call("iap_restore"); }

  void unity_ads_init(const std::string& id, const std::string& zone) { call("unity_ads", {id, zone, false}); }
  void unity_ads_show(const std::string& id, const std::string& zone) { call("unity_ads", {id, zone, true}); }
  void chartboost_show(const std::string& id, const std::string& signature);
  void admob_interstitial_ad() { call("admob_interstitial_ad"); }

  void tracker(const std::string& category, const std::string& action, const std::string& label = {},
               std::int32_t value = -1);
  void app_become_active() { call("fb_log_activate"); }
  void app_become_deactivate() { call("fb_log_deactivate"); }

  /// The native side has no call for these: the store knows its products, and iOS has no interstitial.
  void iap_push_goods_info(const std::string& /*id*/, double /*price*/, const std::string& /*currency*/) {}
  void iap_load_product() {}
  void openclik_show() {}

 private:
  std::optional<std::string> call(const std::string& name, const std::vector<native_value>& arguments = {});
  void onStatus(const std::string& code, const std::string& level);

  native_port* native_;
  connection listening_;
  bool is_buying_ = false;
};

}  // namespace qm::com::tovel
