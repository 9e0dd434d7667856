#pragma once

#include <optional>

#include "engine/runtime/bytes.hpp"
#include "engine/runtime/connection.hpp"

namespace qm {

struct socket_listener {
  std::function<void()> on_connect;
  std::function<void(bytes_view)> on_data;
  /// The peer closed the connection.
  std::function<void()> on_close;
  std::function<void(const std::string&)> on_error;
};

/// Destroying it, also from inside one of its callbacks, closes the connection and silences the listener.
class tcp_socket {
 public:
  virtual ~tcp_socket() = default;

  virtual void send(bytes_view data) = 0;
};

class network_port {
 public:
  virtual ~network_port() = default;

  /// Posts a URL-encoded form. Answers with the reply's body, or nothing after a transport or HTTP error.
  virtual connection http_post(const std::string& url, bytes form,
                               std::function<void(std::optional<bytes>)> on_done) = 0;
  virtual std::unique_ptr<tcp_socket> connect(const std::string& host, int port, socket_listener listener) = 0;
};

}  // namespace qm
