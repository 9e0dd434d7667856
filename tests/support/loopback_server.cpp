/*
 * Takes a loopback port in the constructor, opens it to clients in `listen`, and moves what has
 * come since into `peers` on each `poll`. Neither accepting nor reading waits, so a test has to
 * keep calling `poll` until it sees what it expects.
 */
#include "support/loopback_server.hpp"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace qm::test {

// MSG_NOSIGNAL makes writing to a client that has gone an error, where SIGPIPE would end the test
// program.
void loopback_server::peer::send(std::string_view data) const {
  ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
}

void loopback_server::peer::hang_up() const { shutdown(socket, SHUT_WR); }

loopback_server::loopback_server() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* const general = reinterpret_cast<sockaddr*>(&address);
  // Port 0 lets the system choose a free one, and `getsockname` then tells which.
  if (bind(socket_, general, size) != 0 || getsockname(socket_, general, &size) != 0) {
    throw std::runtime_error("no port on the loopback");
  }
  port_ = ntohs(address.sin_port);
  // Inherited by the peers, so that what is sent in pieces arrives in pieces.
  const int on = 1;
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

loopback_server::~loopback_server() {
  for (const peer& each : peers) close(each.socket);
  close(socket_);
}

void loopback_server::listen() const { ::listen(socket_, SOMAXCONN); }

void loopback_server::poll() {
  for (int accepted = 0; (accepted = accept(socket_, nullptr, nullptr)) >= 0;) peers.push_back({accepted});
  for (peer& each : peers) {
    char piece[4096];
    ssize_t size = 0;
    while ((size = recv(each.socket, piece, sizeof piece, MSG_DONTWAIT)) > 0) each.received.append(piece, size);
    // Zero means the client closed its end; with nothing to read just now `recv` gives -1 and the
    // flag stays as it was.
    if (size == 0) each.has_left = true;
  }
}

}  // namespace qm::test
