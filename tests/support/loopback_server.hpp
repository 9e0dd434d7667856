#pragma once

#include <deque>
#include <string>

namespace qm::test {

/// A TCP server on 127.0.0.1 that has no thread: it accepts and reads only inside `poll`.
class loopback_server {
 public:
  struct peer {
    int socket;
    std::string received = {};
    /// The client has closed its end.
    bool has_left = false;

    void send(std::string_view data) const;
    void hang_up() const;
  };

  /// Until `listen`, the port is taken and refuses every connection.
  loopback_server();
  loopback_server(const loopback_server&) = delete;
  ~loopback_server();

  void listen() const;
  void poll();
  int port() const { return port_; }

  /// In the order they came.
  std::deque<peer> peers;

 private:
  int socket_;
  int port_ = 0;
};

}  // namespace qm::test
