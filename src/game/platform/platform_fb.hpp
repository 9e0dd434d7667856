#pragma once

#include "engine/runtime/connection.hpp"
#include "game/platform/iplatform.hpp"

namespace qm::platform {

/// Facebook on the web, reached through the scripts of the host page. The page answers by calling "onAnsMyInfo",
/// "onAnsFriends", "onAnsUser", "onAnsBuyItem", "onAnsRequest", "onAnsRequests", "onAnsUserCurrency",
/// "onAnsGetRequests", "onAnsGetScore" and "onAnsGetLikeOpenGraph"; of all that, the game keeps only the currency.
class platform_fb : public iplatform {
 public:
  enum request_type { REQUEST_TYPE_ALL, REQUEST_TYPE_APP_USER, REQUEST_TYPE_APP_NONE_USER };

  platform_fb();

  bool init() override;
  bool get_my_info() override;
  void feed(const feed_post& post) override;
  bool ask_heart() override { return true; }
  bool send_heart(const std::string&) override { return true; }
  bool send_hearts(const user_ids&) override { return true; }
  bool get_friends() override;
  bool like() override;
  bool buy_item(const std::string& name, int stage_level) override;
  void delete_request(const std::string& id) override;
  void add_friend(const std::string& uid) override;
  void beat_friend(const std::string& uid) override;

  bool get_user(const std::string& uid);

 private:
  void send_request(const std::string& message, const std::string& data, const std::string& receiver);
  void send_request(const std::string& message, const std::string& data, const user_ids& receivers);
  void send_requests(const std::string& message, const std::string& data, int type);

  connection listening_;
};

}  // namespace qm::platform
