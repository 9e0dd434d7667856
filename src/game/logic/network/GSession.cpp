/*
 * Ties one Socket to the packet handler and to the four replaceable handlers. Received bytes go to
 * PacketHandler, while the other events pass through relay, which updates the connected flag
 * first.
 */
#include "game/logic/network/GSession.hpp"

#include <fmt/format.h>

#include "game/logic/log/log.hpp"

namespace qm::logic::network {

void GSession::connect(const std::string& host, int port) {
  // Clears half a frame left from the old connection, which would otherwise be joined to the first
  // bytes of the new one.
  close();
  socket_.emplace(host, port);
  listening_ = {
      socket_->on(Socket::EVENT_DATA, [this](bytes_view data) { packet_handler_.Handle(data); }),
      relay(Socket::EVENT_CONNECT, "*connected to Game Server", connect_handler_),
      relay(Socket::EVENT_CLOSE, "*disconnected from Game Server", close_handler_),
      relay(Socket::EVENT_IO_ERROR, "*fail to connect to Game Server(io)", io_error_handler_),
      relay(Socket::EVENT_SECURITY_ERROR, "*fail to connect to Game Server(security)", security_error_handler_)};
}

void GSession::close() {
  socket_.reset();
  packet_handler_.reset();
  is_connected_ = false;
}

void GSession::sendPacket(const Packet& packet) {
  // Logged before the check, so a dropped packet shows up here as well.
  log::print_line(fmt::format("[S] {}, ", fmt::join(packet.chunks(), ", ")));
  if (socket_) socket_->send(packet);
}

connection GSession::relay(event<std::string> change, const char* trace, const socket_handler& handler) {
  // The handler is captured by reference to the member, so one set after connect() is still the
  // one called.
  return socket_->on(change, [this, change, trace, &handler](const std::string& description) {
    is_connected_ = change.name == Socket::EVENT_CONNECT.name;
    log::print_line(trace);
    // A copy, since the handler may put another in its place.
    if (const socket_handler called = handler) called(description);
  });
}

}  // namespace qm::logic::network
