#pragma once

#include "engine/ports/network.hpp"
#include "engine/runtime/event.hpp"
#include "game/logic/network/Packet.hpp"

namespace qm::logic::network {

/// One connection to the game server, which it greets before anything else is sent. Destroying it, also from inside
/// one of its events, closes the connection.
class Socket : public event_dispatcher {
 public:
  /// These four carry a description.
  static constexpr event<std::string> EVENT_CONNECT{"connect"};
  static constexpr event<std::string> EVENT_CLOSE{"close"};
  static constexpr event<std::string> EVENT_IO_ERROR{"ioError"};
  /// The port is none that may be connected to.
  static constexpr event<std::string> EVENT_SECURITY_ERROR{"securityError"};
  static constexpr event<bytes_view> EVENT_DATA{"socketData"};

  Socket(const std::string& host, int port);
  Socket(const Socket&) = delete;

  /// Does nothing unless connected.
  void send(const Packet& packet);

 private:
  void onConnect(const std::string& address);
  void end(event<std::string> how, const std::string& description);

  std::unique_ptr<tcp_socket> stream_;
  connection refusal_;
  bool connected_ = false;
};

}  // namespace qm::logic::network
