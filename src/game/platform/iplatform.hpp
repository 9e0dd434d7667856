#pragma once

#include <map>
#include <string>
#include <vector>

namespace qm::platform {

using user_ids = std::vector<std::string>;
/// The parameters that the application was loaded with.
using loader_info = std::map<std::string, std::string>;

struct feed_post {
  std::string picture;
  std::string title;
  std::string caption;
  std::string description;
  std::string receiver;
  int kind = 0;
  std::string info1 = {};
  std::string info2 = {};
};

/// A social platform that the game runs on. An operation that a platform leaves alone does nothing and gives the answer
/// that stands here.
class iplatform {
 public:
  virtual ~iplatform() = default;

  virtual bool login() { return false; }
  virtual void logout() {}
  virtual void unregister() {}
  virtual bool init() { return true; }
  virtual bool retrieve_info_from_loader_info(const loader_info&) { return true; }
  virtual bool get_my_info() { return true; }
  virtual void feed(const feed_post&) {}
  virtual void share(int /*kind*/, const std::string& /*message*/) {}
  virtual bool invite_friends() { return true; }
  virtual bool invite_friends2(const user_ids& /*receivers*/) { return true; }
  virtual bool ask_heart() { return false; }
  virtual bool send_heart(const std::string& /*receiver*/) { return false; }
  virtual bool send_hearts(const user_ids& /*receivers*/) { return false; }
  virtual bool get_friends() { return true; }
  virtual bool like() { return false; }
  virtual bool buy_item(const std::string& /*name*/, int /*stage_level*/) { return true; }
  virtual void delete_request(const std::string& /*id*/) {}
  virtual bool write_score(int /*score*/) { return true; }
  virtual void add_friend(const std::string& /*uid*/) {}
  virtual void beat_friend(const std::string& /*uid*/) {}
  virtual void show_input_msg(const std::string& /*default_message*/) {}
  virtual bool promotion_check_available() { return false; }
  virtual void promotion_launch() {}
  virtual bool init_additional_api(const std::string& /*uid*/, unsigned /*db_idx*/) { return false; }

 protected:
  iplatform() = default;
};

}  // namespace qm::platform
