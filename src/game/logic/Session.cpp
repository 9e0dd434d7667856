/*
 * Talks to the server about maintenance and version before the game goes on. A maintenance reply
 * is stored as a window, and `check_window` then decides whether to announce it, hold the player
 * in front of a message, or pass to `next_step`. That asks for the version in mobile builds and
 * reports success at once elsewhere. Popup callbacks and timers carry the flow from one step to
 * the next, with `maintenance_` and `account_` as the shared state. The remaining methods start,
 * reset or restart the login state.
 */
#include "game/logic/Session.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/network/GSession.hpp"
#include "game/logic/network/PacketIDManager.hpp"
#include "game/logic/util/split.hpp"
#include "game/platform/platform_mgr.hpp"

namespace qm::logic {
namespace {

namespace chrono = std::chrono;
using game::game_manager;
using network::http_connect;
using network::http_form;
using platform::platform_mgr;

// Wait before asking again when the maintenance reply has too few fields.
constexpr double RETRY_MS = 1000;
// Wait between the end of the maintenance message and the next look at the clock.
constexpr double RECHECK_MS = 100;
// How far past the present the end moves when work runs late.
constexpr chrono::minutes EXTENSION{5};

// The server's notices are in Korean whatever language the player chose.
constexpr char ANNOUNCEMENT_TEXT[] = "까지\n서버점검이 있어요.\n게임 중인 데이터가\n사라질 수 있어요.";
// Starts with the Korean for "until", because it is appended to the times from `window_text`.
constexpr char MAINTENANCE_TEXT[] = "까지\n서버점검중이에요.";
constexpr char NETWORK_TEXT[] = "네트워트 상태가 불안정해요.\n다시 시도해보세요.";
constexpr char UPDATE_TEXT[] = "A new version is out.\nPlease update the game to go on.";

// The whole text must be one number that fits the type. Empty text, trailing characters and
// overflow all give nothing: as a `std::uint8_t`, "59" is read, but "5x" and "256" are not.
template <class Number>
std::optional<Number> parse_decimal(std::string_view text) {
  Number value = 0;
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

Session::local_minute local_now() {
  // The offset goes in before the division, so the minutes are those of the local clock. Floor
  // also takes a negative reading to the earlier minute, where a bare cast would round it towards
  // zero.
  const double local_ms = wall_ms() + host_ports().system.utc_offset_ms(wall_ms());
  return Session::local_minute(chrono::minutes(static_cast<int>(std::floor(local_ms / 60'000))));
}

/// "year-month-day-hour-minute". A number beyond its range carries over, as in 24:00.
std::optional<Session::local_minute> parse_bound(std::string_view text) {
  // Parts after the fifth are ignored.
  const auto parts = util::split(text, '-');
  if (parts.size() < 5) return std::nullopt;
  const auto year = parse_decimal<std::uint16_t>(parts[0]);
  const auto number = [&](int index) { return parse_decimal<std::uint8_t>(parts[index]); };
  const auto month = number(1), day = number(2), hour = number(3), minute = number(4);
  // Later years would overflow a count of minutes where that has 32 bits.
  if (!year || *year > 5000 || !month || !day || !hour || !minute) return std::nullopt;

  // Months and days are added as plain counts from 1 January and from the first of the month, so
  // no date is invalid: 2023-13 is January 2024, and 2023-2-30 is 1 February plus 29 days, 2
  // March.
  const chrono::local_days first_of_month((chrono::year(*year) / chrono::January + chrono::months(*month - 1)) / 1);
  return first_of_month + chrono::days(*day - 1) + chrono::hours(*hour) + chrono::minutes(*minute);
}

std::string time_text(Session::local_minute moment) {
  // Taking off the start of the day leaves minutes from 0 to 1439: 14:30 is 870, which splits into
  // 14 and 30.
  const auto since_midnight = (moment - chrono::floor<chrono::days>(moment)).count();
  return fmt::format("{}:{}", since_midnight / 60, since_midnight % 60);
}

// `none` also covers a server version older than the client's.
enum class update { none, minor, needed };

/// Each version has three parts. An empty part counts as 0, and one that is no number as equal to any.
update compare_versions(const std::vector<std::string>& server, const std::vector<std::string>& own) {
  const auto number = [](const std::string& part) { return parse_decimal<long long>(part.empty() ? "0" : part); };
  // The caller must have checked that both lists hold three parts. The first part that differs
  // decides: server 1.4.0 against own 1.3.9 is `needed`, 1.3.10 against 1.3.9 is `minor`, and
  // 1.2.9 against 1.3.0 is `none`.
  for (std::size_t i = 0; i < 3; ++i) {
    const auto theirs = number(server[i]), ours = number(own[i]);
    if (!theirs || !ours || *theirs == *ours) continue;
    if (*theirs < *ours) return update::none;
    return i < 2 ? update::needed : update::minor;
  }
  return update::none;
}

}  // namespace

void Session::send_maintenance_req() {
  http_connect::getInstance().send(
      network::PacketIDManager::PACKET_MAINTENANCE_GET_REQ, http_form{},
      [this](const auto& fields) { onMaintenanceReply(fields); }, true);
}

void Session::onMaintenanceReply(const network::reply_fields& fields) {
  if (fields.size() < 3) return keep(delayed_, delay(RETRY_MS, [this] { send_maintenance_req(); }));
  // "-1", which the server sends for no window, gives no date.
  const auto start = parse_bound(fields[1]), end = parse_bound(fields[2]);
  // Half a window is no window, and a new reply replaces whatever was known before.
  maintenance_ = start && end ? std::optional(window{*start, *end}) : std::nullopt;
  // Sent after the window is stored, so listeners can already read the new bounds. In tool mode
  // nothing further happens.
  dispatch(EVENT_RECEIVED_MAINTENANCE_REQ_PACKET);
  if (!conf::is_tool_mode()) check_window(true);
}

// `may_extend` is true straight after a reply and false when the clock is looked at again. A
// window of 2:00 to 4:00 seen at 4:10 is extended to 4:15 in the first case, and asked for anew in
// the second.
void Session::check_window(bool may_extend) {
  if (!maintenance_) return next_step();
  if (local_now() > maintenance_->end) {
    if (!may_extend) return send_maintenance_req();
    // The server still reports the window, so the work is running late.
    maintenance_->end = local_now() + EXTENSION;
  } else if (!is_maintenance_state()) {
    // The work has not begun, so the player is only warned and start-up continues from the
    // callback.
    return show_error_popup(window_text() + ANNOUNCEMENT_TEXT, [this] { next_step(); });
  }
  show_maintenance_msg();
}

bool Session::show_maintenance_msg() {
  if (!maintenance_) return false;
  // The callback checks the clock again, so the message returns for as long as the window lasts.
  show_error_popup(window_text() + MAINTENANCE_TEXT,
                   [this] { keep(delayed_, delay(RECHECK_MS, [this] { check_window(false); })); });
  return true;
}

void Session::show_error_popup(std::string msg, std::function<void()> callback) {
  front_end::get().show_message("", std::move(msg), std::move(callback));
}

// Needs a known window: both callers test `maintenance_` first, since reading an empty optional is
// undefined.
std::string Session::window_text() const { return time_text(maintenance_->start) + '~' + time_text(maintenance_->end); }

std::optional<Session::local_minute> Session::maintenance_start() const {
  return maintenance_ ? std::optional(maintenance_->start) : std::nullopt;
}

std::optional<Session::local_minute> Session::maintenance_end() const {
  return maintenance_ ? std::optional(maintenance_->end) : std::nullopt;
}

// The starting minute itself does not count yet. The end is not tested here; `check_window` does
// that beforehand.
bool Session::is_maintenance_state() const { return maintenance_ && local_now() > maintenance_->start; }

void Session::next_step() {
  // A maintenance check made after login ends here, without repeating the start-up steps.
  if (did_login()) return;
  if (conf::is_mobile()) return send_current_version_req(enums::is_android());
  dispatch(EVENT_NEXT_STATE_AFTER_SERVER_CHECK);
}

void Session::send_current_version_req(bool is_android) {
  http_connect::getInstance().send(
      network::PacketIDManager::PACKET_CURRENT_VERSION_GET_REQ, http_form{{"is_android", is_android ? "1" : "0"}},
      [this](const auto& fields) { onVersionReply(fields); }, true);
}

void Session::onVersionReply(const network::reply_fields& fields) {
  // A retry goes through `next_step`, so it repeats the version request and not the maintenance
  // check.
  const auto offer_retry = [this] { show_error_popup(NETWORK_TEXT, [this] { next_step(); }); };
  if (fields.size() < 2) return offer_retry();
  // Listeners get the text as it came, before its form is checked.
  dispatch(EVENT_RECEIVED_CURRENT_VERSION_REQ_PACKET, fields[1]);
  if (conf::is_tool_mode()) return;

  const auto server = util::split(fields[1], '.'), own = util::split(conf::CURRENT_VERSION(), '.');
  if (server.size() != 3) return offer_retry();
  // An own version without three parts counts as up to date, so it does not stop the player.
  const update due = own.size() == 3 ? compare_versions(server, own) : update::none;
  // No callback and no event: start-up goes no further until the game is updated.
  if (due == update::needed) return show_error_popup(UPDATE_TEXT);
  if (due == update::minor) account_.need_minor_update = true;
  dispatch(EVENT_NEXT_STATE_AFTER_SERVER_CHECK);
}

std::string Session::get_hash_key(std::string_view text) {
  std::string digits;
  // `unsigned char` keeps bytes above 127 from turning negative. Each byte gives two digits, 10
  // becoming "0A", so the 20 bytes of a SHA-1 make 40.
  for (const unsigned char each : host_ports().codecs.sha1(std::string(text) + settings::SALT)) {
    digits += fmt::format("{:02X}", each);
  }
  return digits;
}

bool Session::local_connect() {
  if (conf::is_mobile() && !conf::is_debug()) return false;
  platform_mgr::getInstance().set_platform_using_factory(platform::platform_enum::TYPE_NONE);
  game_manager::getInstance().init_etc();
  return true;
}

void Session::next_state_after_login() {
  auto& game = game_manager::getInstance();
  game.dispatch_event(game_enum::EVENT_SET_LOADING_LEVEL, game_enum::LOADING_AFTER_LOGIN);
  // Once loading is done, this goes straight on to the saved game.
  game.init_etc();
}

void Session::initialize() {
  // Only the two flags are cleared; `db_idx` and the rest of the account stay, unlike in `reset`.
  account_.is_connected = account_.did_login = false;
  connect();
}

// `db_idx` returns to -1. The maintenance window and the app id are kept.
void Session::reset() { account_ = {}; }

void Session::reconnect() {
  // A mobile build forgets the address and starts over in place; elsewhere the hosting page is
  // asked to refresh the whole app.
  if (conf::is_mobile()) {
    current_address_.clear();
    current_port_ = 0;
    return initialize();
  }
  script_port* const page = host_ports().script;
  if (!page || !page->call("refresh_app", "[]")) log::print_trace("Session", "reconnect error : no page to refresh");
}

void Session::close() {
  network::GSession::getInstance().close();
  failToConnect();
}

void Session::onGameServerConnected() {
  account_.is_connected = true;
  // There may be no current platform, and then there is nothing to start.
  if (platform::iplatform* const current = platform_mgr::getInstance().current_platform()) current->init();
}

}  // namespace qm::logic
