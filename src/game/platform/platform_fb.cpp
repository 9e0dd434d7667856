/*
 * Turns each operation into a call of a named function on the host page, with its argument packed
 * as JSON. Nothing waits for a reply: the page calls back later, and onPageCall picks the handler
 * by name. The currency answer is written to the shared UserCurrency, while the user answer is
 * only checked for its fields. Errors in an answer end in the log and do not reach the page.
 */
#include "game/platform/platform_fb.hpp"

#include <nlohmann/json.hpp>

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/util/UserCurrency.hpp"

namespace qm::platform {
namespace {

using nlohmann::json;

/// True with or without a page: the answer says that the platform has the operation, not that it went well.
bool call_page(const std::string& function, const std::optional<json>& argument = std::nullopt) {
  // The page takes a list of arguments: none gives [], and the id 42 gives ["42"].
  json arguments = json::array();
  if (argument) arguments.push_back(*argument);
  if (script_port* const page = host_ports().script) {
    // Text that is not valid UTF-8 gets replacement characters here; the default handling would
    // throw.
    page->call(function, arguments.dump(-1, ' ', false, json::error_handler_t::replace));
  }
  return true;
}

// Each lookup throws if its field is absent, so the log names the first one missing. A null answer
// is logged in the same way.
void onAnsUser(const json& answer) try {
  for (const char* field : {"/id", "/first_name", "/last_name", "/name", "/locale", "/gender", "/picture/data/url"}) {
    static_cast<void>(answer.at(json::json_pointer(field)));
  }
} catch (const json::exception& error) {
  logic::log::print_trace("platformfb", std::string(" onAnsUser error : ") + error.what());
}

// The fields are stored one by one, so if one is missing or of the wrong type, those before it are
// already changed and those after it keep their old values.
void onAnsUserCurrency(const json& answer) try {
  if (answer.is_null()) return;
  auto& currency = logic::util::UserCurrency::getInstance();
  answer.at("user_currency").get_to(currency.user_currency);
  answer.at("currency_exchange").get_to(currency.currency_exchange);
  answer.at("currency_exchange_inverse").get_to(currency.currency_exchange_inverse);
  answer.at("currency_offset").get_to(currency.currency_offset);
  answer.at("local_correct_decimal").get_to(currency.local_correct_decimal);
} catch (const json::exception& error) {
  logic::log::print_trace("platform_fb", std::string(" onAnsuserCurrent error : ") + error.what());
}

void onPageCall(const std::string& callback, const std::string& json_arguments) {
  const auto answer = [&] {
    // Parsing without exceptions gives a discarded value for bad text. That is not an array, so
    // the handlers receive null, as they do for an empty list. Arguments after the first are
    // ignored.
    const json arguments = json::parse(json_arguments, nullptr, false);
    return arguments.is_array() && !arguments.empty() ? arguments.front() : json();
  };
  if (callback == "onAnsUser") onAnsUser(answer());
  if (callback == "onAnsUserCurrency") onAnsUserCurrency(answer());
}

// The filter travels as text that looks like a list, not as a JSON array; an unknown type gives an
// empty one.
const char* filter_of(int request_type) {
  switch (request_type) {
    case platform_fb::REQUEST_TYPE_ALL: return "['all']";
    case platform_fb::REQUEST_TYPE_APP_USER: return "['app_users']";
    case platform_fb::REQUEST_TYPE_APP_NONE_USER: return "['app_non_users']";
    default: return "[]";
  }
}

}  // namespace

platform_fb::platform_fb() {
  // Without a page nothing is connected, and the operations still answer true.
  if (script_port* const page = host_ports().script) listening_ = page->called.connect(onPageCall);
}

// The currency request goes out first. As call_page answers true in every case, the second request
// always follows.
bool platform_fb::init() { return call_page("request_user_currency") && get_my_info(); }
bool platform_fb::get_my_info() { return call_page("get_my_info"); }
bool platform_fb::get_friends() { return call_page("get_friends"); }
bool platform_fb::get_user(const std::string& uid) { return call_page("get_user", json(uid)); }
bool platform_fb::like() { return call_page("likeBox", json{{"title", "Like"}}); }
void platform_fb::delete_request(const std::string& id) { call_page("delete_request", json(id)); }
void platform_fb::add_friend(const std::string& uid) { call_page("add_friend", json(uid)); }
void platform_fb::beat_friend(const std::string& uid) { call_page("beat_friend", json(uid)); }

// The order carries the name with a fixed ending, so "gem" is sent as "gem/en"; the stage level is
// not sent.
bool platform_fb::buy_item(const std::string& name, int) {
  return call_page("buy_item", json{{"order_info", name + "/en"}});
}

// The kind and the two info fields of the post are not passed to the page.
void platform_fb::feed(const feed_post& post) {
  call_page("feed", json{{"pic", post.picture},
                         {"name", post.title},
                         {"caption", post.caption},
                         {"desc", post.description},
                         {"receiver", post.receiver}});
}

void platform_fb::send_request(const std::string& message, const std::string& data, const std::string& receiver) {
  call_page("send_request", json{{"message", message}, {"data", data}, {"receiver", receiver}});
}

// Uses the same page function as the single form, but here the receiver is an array of ids.
void platform_fb::send_request(const std::string& message, const std::string& data, const user_ids& receivers) {
  call_page("send_request", json{{"message", message}, {"data", data}, {"receiver", receivers}});
}

void platform_fb::send_requests(const std::string& message, const std::string& data, int type) {
  call_page("send_requests", json{{"message", message}, {"data", data}, {"filter", filter_of(type)}});
}

}  // namespace qm::platform
