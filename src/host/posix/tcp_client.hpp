#pragma once

#include "engine/ports/network.hpp"

namespace asio {
class io_context;
}

namespace qm {

/// TCP connections that advance only in `poll`. It must outlive its sockets.
class tcp_client {
 public:
  tcp_client();
  ~tcp_client();

  std::unique_ptr<tcp_socket> connect(const std::string& host, int port, socket_listener listener);
  void poll();
  bool busy() const;

 private:
  std::unique_ptr<asio::io_context> context_;
};

}  // namespace qm
