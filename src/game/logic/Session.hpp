#pragma once

#include <chrono>

#include "engine/runtime/event.hpp"
#include "game/logic/network/http_connect.hpp"

namespace qm::logic {

/// The client side of the game server's start-up checks: first the maintenance window, then, in mobile builds, the
/// application's version. No build starts them yet; `send_maintenance_req` would.
class Session : public event_dispatcher, public singleton<Session> {
 public:
  /// A reading of the device's clock in its own time zone. Seconds play no part.
  using local_minute = std::chrono::local_time<std::chrono::minutes>;

  static constexpr event<> EVENT_RECEIVED_MAINTENANCE_REQ_PACKET{"event_received_maintenance_req_packet"};
  /// Carries the server's version.
  static constexpr event<std::string> EVENT_RECEIVED_CURRENT_VERSION_REQ_PACKET{
      "event_received_current_version_req_packet"};
  /// Both checks have passed.
  static constexpr event<> EVENT_NEXT_STATE_AFTER_SERVER_CHECK{"event_next_state_after_server_check"};
  static constexpr event<> EVENT_SET_PLATFORM{"set_platform"};
  static constexpr event<> EVENT_FIND_UUID{"find_uuid"};

  void send_maintenance_req();
  void send_current_version_req(bool is_android);
  void show_error_popup(std::string msg = {}, std::function<void()> callback = {});
  /// False when no window is known.
  bool show_maintenance_msg();

  std::optional<local_minute> maintenance_start() const;
  std::optional<local_minute> maintenance_end() const;
  /// A window is known and has begun.
  bool is_maintenance_state() const;
  /// The server's version is newer only in its third number.
  bool need_minor_update() const { return account_.need_minor_update; }

  /// Signs a request: the SHA-1 of the text and the salt, in upper-case hexadecimal.
  static std::string get_hash_key(std::string_view text);

  /// Starts the game without a server; refused in the release mobile build.
  bool local_connect();
  void next_state_after_login();
  void initialize();
  void reset();
  void reconnect();
  void close();
  void set_platform() { dispatch(EVENT_SET_PLATFORM); }
  void dispatch_find_uuid() { dispatch(EVENT_FIND_UUID); }
  void onGameServerConnected();

  /// Where a login to the game server would go. There is none, so their answers are fixed.
  bool connect() { return false; }
  bool login_req(const std::string& /*uid*/) { return true; }
  bool check_fb_connect() { return false; }
  void failToConnect() {}

  bool did_login() const { return account_.did_login; }
  bool is_login_first_time() const { return account_.is_login_first_time; }
  int db_idx() const { return account_.db_idx; }
  void set_db_idx(int index) { account_.db_idx = index; }
  void set_app_id(std::string id) { app_id_ = std::move(id); }

 private:
  friend singleton;
  Session() = default;

  struct window {
    local_minute start, end;
  };

  /// What `reset` forgets.
  struct account {
    bool is_connected = false;
    bool did_login = false;
    bool is_login_first_time = false;
    bool need_minor_update = false;
    int db_idx = -1;
  };

  void onMaintenanceReply(const network::reply_fields& fields);
  /// Goes on to the next step by itself when no window is known.
  void check_window(bool may_extend);
  std::string window_text() const;
  void next_step();
  void onVersionReply(const network::reply_fields& fields);

  std::optional<window> maintenance_;
  account account_;
  std::string current_address_;
  unsigned current_port_ = 0;
  std::string app_id_;
  connections delayed_;
};

}  // namespace qm::logic
