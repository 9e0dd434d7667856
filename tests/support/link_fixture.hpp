#pragma once

#include <fmt/core.h>

#include "game/logic/game/front_end.hpp"
#include "support/environment.hpp"
#include "support/host_fixture.hpp"
#include "support/loopback_server.hpp"

namespace qm::test {

/// A host with a server beside it, and a message box that waits to be confirmed.
class link_fixture : public host_fixture {
 protected:
  struct http_request {
    std::string first_line;
    std::string head;
    std::string body;
  };

  explicit link_fixture(headless_options options = {}) : host_fixture(std::move(options)) { front_end::install(box_); }

  /// Runs both sides; throws when it is still not so after a minute of game time.
  void until(const std::function<bool()>& is_done) {
    if (!host.wait_until([&] { return server.poll(), is_done(); }, 60)) throw std::runtime_error("it never happened");
  }

  void run_for(double seconds) {
    static_cast<void>(host.wait_until([&] { return server.poll(), false; }, seconds));
  }

  /// Waits for the request after the last one taken. Each comes on a connection of its own.
  http_request next_request() {
    std::optional<http_request> request;
    until([&] { return has_untaken_request() && (request = parse(server.peers[taken_].received)); });
    ++taken_;
    return *request;
  }

  bool has_untaken_request() const { return server.peers.size() > taken_; }
  loopback_server::peer& asker() { return server.peers.at(taken_ - 1); }

  void answer(std::string_view body, int status = 200) {
    asker().send(
        fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    until([&] { return asker().has_left; });
  }

  /// Empty while no box is open.
  std::string message() const { return box_->open ? box_->open->desc : ""; }

  void confirm() {
    const common_popup_data closed = std::exchange(box_->open, std::nullopt).value();
    if (const auto& callback = closed.btn_data_vec.at(0).callback) callback();
  }

  loopback_server server;

 private:
  struct message_box : front_end {
    void show_popup(popup_enums, popup_arg arg) override { open = std::get<common_popup_data>(arg); }
    std::optional<common_popup_data> open;
  };

  static std::optional<http_request> parse(const std::string& text) {
    constexpr std::string_view LENGTH = "Content-Length: ", BLANK_LINE = "\r\n\r\n";
    const std::size_t head_size = text.find(BLANK_LINE);
    if (head_size == text.npos) return std::nullopt;
    const std::string body = text.substr(head_size + BLANK_LINE.size());
    if (body.size() < std::stoul(text.substr(text.find(LENGTH) + LENGTH.size()))) return std::nullopt;
    return http_request{text.substr(0, text.find('\r')), text.substr(0, head_size), body};
  }

  std::shared_ptr<message_box> box_ = std::make_shared<message_box>();
  std::size_t taken_ = 0;
  /// As the proxy, the server gets what is meant for the configured address, and sees that address whole.
  environment_variable proxy_{"http_proxy", fmt::format("http://127.0.0.1:{}", server.port())};
  environment_variable no_proxy_{"no_proxy", "nowhere.invalid"};
};

}  // namespace qm::test
