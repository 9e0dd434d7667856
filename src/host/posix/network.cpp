/*
 * Passes HTTP posts and TCP connections on to one client for each, created on first use. `poll`
 * and `busy` therefore skip a client that does not exist yet.
 */
#include "host/posix/network.hpp"

#include "host/posix/http_client.hpp"
#include "host/posix/tcp_client.hpp"

namespace qm {

posix_network::posix_network() = default;

// Defined here, where both client types are complete, as deleting them through `unique_ptr`
// requires.
posix_network::~posix_network() = default;

connection posix_network::http_post(const std::string& url, bytes form,
                                    std::function<void(std::optional<bytes>)> on_done) {
  if (!http_) http_ = std::make_unique<http_client>();
  return http_->post(url, form, std::move(on_done));
}

std::unique_ptr<tcp_socket> posix_network::connect(const std::string& host, int port, socket_listener listener) {
  if (!tcp_) tcp_ = std::make_unique<tcp_client>();
  return tcp_->connect(host, port, std::move(listener));
}

void posix_network::poll() {
  if (http_) http_->poll();
  if (tcp_) tcp_->poll();
}

bool posix_network::busy() const { return (http_ && http_->busy()) || (tcp_ && tcp_->busy()); }

}  // namespace qm
