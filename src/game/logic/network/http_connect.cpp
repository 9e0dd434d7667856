/*
 * Encodes forms, queues them as POST requests and hands the split replies to their callbacks. The
 * front of the queue is the request under way, and it leaves only when a reply arrives.
 * send_with_url appends and calls try_to_send, which starts the front once; onComplete removes it
 * and starts the next. A failure or a timeout leaves the front in place and asks the player.
 */
#include "game/logic/network/http_connect.hpp"

#include <fmt/core.h>

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "game/conf.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/util/split.hpp"
#include "game/logic/util/util_crypt.hpp"

namespace qm::logic::network {
namespace {

std::string percent_encode(std::string_view text) {
  constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char each : text) {
    const bool is_kept = UNRESERVED.find(each) != UNRESERVED.npos;
    // Works byte by byte, so a two-byte UTF-8 letter gives two escapes, and a space gives %20. The
    // cast keeps bytes above 127 from being formatted as negative numbers.
    encoded += is_kept ? std::string(1, each) : fmt::format("%{:02X}", static_cast<unsigned char>(each));
  }
  return encoded;
}

std::string url_encode(const http_form& form) {
  std::string encoded;
  for (const auto& [name, value] : form) {
    if (!encoded.empty()) encoded += '&';
    encoded += percent_encode(name) + '=' + percent_encode(value);
  }
  return encoded;
}

/// Only a plain reply has a "|".
std::string plain_text_of(const bytes& body) {
  // A reply without the separator is taken as enciphered. If it cannot be deciphered the result is
  // empty, and the callback still runs.
  if (body.find('|') != body.npos) return body;
  std::string plain = util_crypt::decrypt(http_connect::retrieve_exception(body)).value_or("");
  if (plain.empty()) log::print_line("[http_connect] decrypt error!");
  return plain;
}

}  // namespace

void http_connect::send(std::string_view packet_name, const std::optional<http_form>& data, reply_callback callback,
                        bool need_encrypt) {
  send_with_url(
      fmt::format("http://{}/{}/handler/{}.php", conf::game_server_address(), conf::domain_name(), packet_name), data,
      std::move(callback), need_encrypt);
}

void http_connect::send_with_url(std::string url, const std::optional<http_form>& data, reply_callback callback,
                                 bool need_encrypt) {
  const std::string form = data ? url_encode(*data) : "";
  // An enciphered form travels as the single field "data", encoded once more for the post. Without
  // data there is nothing to encipher, and the body stays empty.
  const bytes body = need_encrypt && data ? url_encode({{"data", util_crypt::encrypt(form)}}) : form;
  packet_vec_.push_back(std::make_shared<packet_data>(packet_data{std::move(url), body, form, std::move(callback)}));
  try_to_send();
}

std::string_view http_connect::retrieve_exception(std::string_view text) {
  for (const char first : {'\r', '\n'}) {
    if (text.starts_with(first)) text.remove_prefix(1);
  }
  // The order matters: for "ok|5|\r\n" the line end must go before the "|" can be seen as last,
  // which leaves "ok|5". At most one of each is removed.
  for (const char last : {'\n', '\r', '|'}) {
    if (text.ends_with(last)) text.remove_suffix(1);
  }
  return text;
}

void http_connect::try_to_send() {
  if (packet_vec_.empty()) return;
  packet_data& oldest = *packet_vec_.front();
  // A request queued behind one under way comes through here too, and the flag keeps the front
  // from being posted twice.
  if (std::exchange(oldest.did_send, true)) return;
  load_oldest();
  log::print_line(fmt::format("[http S] {}|{}", oldest.url, oldest.origin_data));
}

// Also used for repeats, where did_send is already true and try_to_send would do nothing. The
// reply handler may rely on the front being its own request, since only onComplete removes it.
void http_connect::load_oldest() {
  packet_data& oldest = *packet_vec_.front();
  oldest.loader = host_ports().network.http_post(oldest.url, oldest.request, [this](const std::optional<bytes>& body) {
    connection_check_timer_.cancel();
    if (body) return onComplete(*body);
    log::print_line("[http_connect] onError : no reply from " + packet_vec_.front()->url);
    offer_to_send_again();
  });
  // Running out of time does not drop the loader, so a late reply is still accepted.
  connection_check_timer_ = delay(PATIENCE_MS, [this] { offer_to_send_again(); });
}

void http_connect::onComplete(const bytes& body) {
  // Taken out before the pop, which lets go of the packet. Popping before the call means that a
  // callback may queue further requests; the closing try_to_send does not post them again.
  const reply_callback callback = std::move(packet_vec_.front()->callback);
  packet_vec_.pop_front();
  if (callback) {
    const std::string text(retrieve_exception(plain_text_of(body)));
    log::print_line("[http R] " + text);
    callback(util::split(text, '|'));
  }
  try_to_send();
}

void http_connect::offer_to_send_again() {
  // The reply may still come while the box is open, and then there is nothing to send.
  front_end::get().show_message("", ERROR_TEXT, [this, failed = std::weak_ptr(packet_vec_.front())] {
    if (!failed.expired()) load_oldest();
  });
}

}  // namespace qm::logic::network
