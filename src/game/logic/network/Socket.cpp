/*
 * Wraps the host's TCP stream and turns its callbacks into events. A port out of range opens no
 * stream and ends in a security error instead. Sending works only between the connect event and
 * the end of the connection.
 */
#include "game/logic/network/Socket.hpp"

#include <fmt/core.h>

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "game/logic/log/log.hpp"
#include "game/settings.hpp"

namespace qm::logic::network {

constexpr int LAST_PORT = 65535;

Socket::Socket(const std::string& host, int port) {
  const std::string address = fmt::format("{}:{}", host, port);
  if (port < 0 || port > LAST_PORT) {
    // Put off by a timer so that the owner can attach its listeners after the constructor returns;
    // an event sent from here would reach nobody.
    refusal_ = delay(0, [this, address] { end(EVENT_SECURITY_ERROR, address); });
    return;
  }
  stream_ = host_ports().network.connect(host, port,
                                         {.on_connect = [this, address] { onConnect(address); },
                                          .on_data = [this](bytes_view data) { dispatch(EVENT_DATA, data); },
                                          .on_close = [this, address] { end(EVENT_CLOSE, address); },
                                          .on_error = [this](const std::string& why) { end(EVENT_IO_ERROR, why); }});
}

void Socket::send(const Packet& packet) {
  if (connected_) stream_->send(packet.getData());
}

void Socket::onConnect(const std::string& address) {
  connected_ = true;
  // Goes out before EVENT_CONNECT, so packets sent by its listeners follow the greeting. The
  // subtraction leaves out the literal's closing zero.
  stream_->send({settings::GREETING, sizeof settings::GREETING - 1});
  log::print_line("connectHandler: " + address);
  dispatch(EVENT_CONNECT, address);
}

void Socket::end(event<std::string> how, const std::string& description) {
  if (std::exchange(connected_, false)) log::print_line(fmt::format("{}Handler: {}", how.name, description));
  // Comes last because a listener may destroy this socket; no member may be touched after it.
  dispatch(how, description);
}

}  // namespace qm::logic::network
