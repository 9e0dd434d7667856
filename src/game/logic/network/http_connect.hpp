#pragma once

#include <deque>
#include <optional>

#include "engine/runtime/bytes.hpp"
#include "engine/runtime/connection.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm::logic::network {

/// Names and values, in the order they are sent.
using http_form = std::vector<std::pair<std::string, std::string>>;
/// Never empty: a reply that says nothing, or cannot be deciphered, is one empty field.
using reply_fields = std::vector<std::string>;
using reply_callback = std::function<void(const reply_fields&)>;

/// One request in the queue.
struct packet_data {
  std::string url;
  /// The body that is posted, and the form before it was enciphered; both URL-encoded.
  bytes request;
  std::string origin_data;
  reply_callback callback;
  bool did_send = false;
  connection loader = {};
};

/// Posts packets to the game server's handler scripts, one at a time and in order. One that fails, or is not answered
/// in time, is offered to the player for sending again and holds up those behind it.
class http_connect : public singleton<http_connect> {
 public:
  static constexpr double PATIENCE_MS = 10'000;
  static constexpr const char* ERROR_TEXT = "The server cannot be reached.\nCheck your connection and try again.";

  void send(std::string_view packet_name, const std::optional<http_form>& data, reply_callback callback,
            bool need_encrypt = false);
  void send_with_url(std::string url, const std::optional<http_form>& data, reply_callback callback, bool need_encrypt);

  /// Drops the line ends that a script leaves around its output, and one "|" at the end.
  static std::string_view retrieve_exception(std::string_view text);

 private:
  friend singleton;
  http_connect() = default;

  void try_to_send();
  void load_oldest();
  void onComplete(const bytes& body);
  void offer_to_send_again();

  std::deque<std::shared_ptr<packet_data>> packet_vec_;
  connection connection_check_timer_;
};

}  // namespace qm::logic::network
