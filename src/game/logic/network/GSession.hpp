#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/logic/network/PacketHandler.hpp"
#include "game/logic/network/Socket.hpp"

namespace qm::logic::network {

/// The socket client: it owns the connection to the game server, and routes the packets that come by their names.
class GSession : public singleton<GSession> {
 public:
  /// Takes the description of the socket's event.
  using socket_handler = std::function<void(const std::string&)>;

  void initialize() {}
  /// Lets go of any earlier connection, and of what was half received on it.
  void connect(const std::string& host = {}, int port = 0);
  /// Calls no handler.
  void close();
  bool isConnected() const { return is_connected_; }

  /// Dropped unless connected.
  void sendPacket(const Packet& packet);
  /// Delivers the texts as if they had been received.
  void dispatchArtificialPacket(const packet_chunks& chunks) { packet_handler_.route(chunks); }

  connection addPacketHandler(const std::string& packet_name, std::function<void(const PacketHandlerEvent&)> handler) {
    return packet_handler_.on(packet_name, std::move(handler));
  }
  connection addDebugPacketHandler(std::function<void(const DebugPacketHandlerEvent&)> handler) {
    return packet_handler_.DEBUG_PACKET.connect(std::move(handler));
  }

  /// Each replaces the one before it.
  void addConnectHandler(socket_handler handler) { connect_handler_ = std::move(handler); }
  void addCloseHandler(socket_handler handler) { close_handler_ = std::move(handler); }
  void addIOErrorHandler(socket_handler handler) { io_error_handler_ = std::move(handler); }
  void addSecurityErrorHandler(socket_handler handler) { security_error_handler_ = std::move(handler); }

 private:
  friend singleton;
  GSession() = default;

  connection relay(event<std::string> change, const char* trace, const socket_handler& handler);

  std::optional<Socket> socket_;
  connections listening_;
  PacketHandler packet_handler_;
  bool is_connected_ = false;
  socket_handler connect_handler_, close_handler_, io_error_handler_, security_error_handler_;
};

}  // namespace qm::logic::network
