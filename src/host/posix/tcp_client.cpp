/*
 * Runs TCP connections on one Asio context, whose handlers are called from `poll`. A `stream`
 * resolves, connects and then keeps reading, while `flush` writes what `send` has queued. `then`
 * wraps each step: after a close it does nothing, and an error goes to `end`, which closes the
 * stream and tells the listener. The caller holds a `stream_owner`, whose destruction closes the
 * stream.
 */
#include "host/posix/tcp_client.hpp"

#include <array>
#include <utility>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace qm {
namespace {

using asio::ip::tcp;

/// One connection. Its pending operations keep it alive, so it may be closed from inside its own callbacks.
class stream : public std::enable_shared_from_this<stream> {
 public:
  stream(asio::io_context& context, socket_listener listener)
      : resolver_(context), socket_(context), listener_(std::move(listener)) {}

  void open(const std::string& host, int port) {
    resolver_.async_resolve(host, std::to_string(port), then(&stream::resolved));
  }

  void send(bytes_view data) {
    // Data sent before the connection stands waits here until `connected` flushes it.
    queued_ += data;
    flush();
  }

  void close() {
    // Cancelled operations still complete in a later `poll`; the flag makes their handlers return
    // without calling the listener.
    is_closed_ = true;
    asio::error_code ignored;
    resolver_.cancel();
    socket_.close(ignored);
  }

 private:
  /// A completion handler that goes on with `step` while all is well.
  template <class Result>
  std::function<void(const asio::error_code&, Result)> then(void (stream::*step)(Result)) {
    return [self = shared_from_this(), step](const asio::error_code& error, Result result) {
      if (self->is_closed_) return;
      if (error) return self->end(error);
      (*self.*step)(result);
    };
  }

  void resolved(tcp::resolver::results_type addresses) {
    asio::async_connect(socket_, addresses, then(&stream::connected));
  }

  void connected(const tcp::endpoint&) {
    is_connected_ = true;
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    receive();
    flush();
    if (listener_.on_connect) listener_.on_connect();
  }

  void receive() { socket_.async_read_some(asio::buffer(inbox_), then(&stream::received)); }

  void received(std::size_t size) {
    if (listener_.on_data) listener_.on_data({inbox_.data(), size});
    // The listener may have closed the stream. The next read reuses `inbox_`, so the view passed
    // to `on_data` holds only during that call.
    if (!is_closed_) receive();
  }

  void flush() {
    // One write runs at a time, because Asio needs `sending_` unchanged until it is done. On an
    // open connection "a", followed by "b" and "c" while it is still going out, makes two writes:
    // "a" and "bc".
    if (!is_connected_ || is_closed_ || !sending_.empty() || queued_.empty()) return;
    std::swap(sending_, queued_);
    asio::async_write(socket_, asio::buffer(sending_), then(&stream::sent));
  }

  void sent(std::size_t) {
    // A filled `sending_` marks a write under way, so `flush` would do nothing without this.
    sending_.clear();
    flush();
  }

  void end(const asio::error_code& error) {
    // Closing first silences the other pending handlers, so the listener hears of the end at most
    // once. End of file counts as an ordinary close and not as an error.
    close();
    if (error != asio::error::eof) {
      if (listener_.on_error) listener_.on_error(error.message());
    } else if (listener_.on_close) {
      listener_.on_close();
    }
  }

  tcp::resolver resolver_;
  tcp::socket socket_;
  socket_listener listener_;
  std::array<char, 16384> inbox_;
  bytes sending_;
  bytes queued_;
  bool is_connected_ = false;
  bool is_closed_ = false;
};

class stream_owner : public tcp_socket {
 public:
  explicit stream_owner(std::shared_ptr<stream> owned) : stream_(std::move(owned)) {}
  ~stream_owner() override { stream_->close(); }

  void send(bytes_view data) override { stream_->send(data); }

 private:
  std::shared_ptr<stream> stream_;
};

}  // namespace

tcp_client::tcp_client() : context_(std::make_unique<asio::io_context>()) {}

tcp_client::~tcp_client() = default;

std::unique_ptr<tcp_socket> tcp_client::connect(const std::string& host, int port, socket_listener listener) {
  // The context stops by itself whenever it runs out of work.
  if (context_->stopped()) context_->restart();
  auto opened = std::make_shared<stream>(*context_, std::move(listener));
  opened->open(host, port);
  return std::make_unique<stream_owner>(std::move(opened));
}

void tcp_client::poll() { context_->poll(); }

// A context is stopped only once a poll has found no work left, so a new one counts as busy until
// it is first polled.
bool tcp_client::busy() const { return !context_->stopped(); }

}  // namespace qm
