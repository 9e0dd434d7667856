#pragma once

#include "engine/ports/network.hpp"

namespace qm {

/// HTTP on libcurl and TCP on Asio. Neither is started before it is used, and both call back only from `poll`.
class posix_network : public network_port {
 public:
  posix_network();
  ~posix_network() override;

  connection http_post(const std::string& url, bytes form, std::function<void(std::optional<bytes>)> on_done) override;
  std::unique_ptr<tcp_socket> connect(const std::string& host, int port, socket_listener listener) override;

  void poll();
  /// Whether a request or a socket is waiting for its peer.
  bool busy() const;

 private:
  std::unique_ptr<class http_client> http_;
  std::unique_ptr<class tcp_client> tcp_;
};

}  // namespace qm
