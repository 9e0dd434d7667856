/*
 * Turns game requests into named calls on the native port, and the statuses that come back into
 * events. The port is fetched once, in the constructor; if there is none, `call` returns nothing
 * and no status is listened for. A purchase also sets a flag that blocks further ones until a
 * status with the purchase code arrives.
 */
#include "game/com/tovel/extension.hpp"

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/logic/log/log.hpp"

namespace qm::com::tovel {

extension::extension() : native_(host_ports().native) {
  if (!native_) {
    logic::log::print_trace("extension", "com.tovel.extension cannot be opened");
    return;
  }
  listening_ = native_->status.connect([this](const auto& code, const auto& level) { onStatus(code, level); });
}

void extension::server_info(const server_facts& facts) {
  // The values travel without their names, so their order is part of the call.
  call("server_info", {facts.url, facts.gcm_url, facts.plat_form, facts.uid, facts.db_idx, facts.is_debug,
                       facts.crypto_key, facts.crypto_iv, facts.pay_url});
}

void extension::notification(const std::string& title, const std::string& msg, std::uint32_t sec) {
  call("notification", {title, msg, sec});
}

void extension::iap_buy(const std::string& product_id, const std::string& payload) {
  // The connection is tested first, so the flag is not set when no status could ever clear it.
  if (is_connected() && !std::exchange(is_buying_, true)) call("iap_buy", {product_id, payload});
}

void extension::chartboost_show(const std::string& id, const std::string& signature) {
  call("chartboost", {id, signature, true});
}

void extension::tracker(const std::string& category, const std::string& action, const std::string& label,
                        std::int32_t value) {
  call("tracker", {category, action, label, value});
}

std::optional<std::string> extension::call(const std::string& name, const std::vector<native_value>& arguments) {
  return native_ ? native_->call(name, arguments) : std::nullopt;
}

void extension::onStatus(const std::string& code, const std::string& level) {
  dispatch(event<std::string>{code}, level);
  // Cleared after the dispatch and whatever the payload says, so a failed purchase also makes way
  // for the next.
  if (code == EVENT_BUY.name) is_buying_ = false;
}

}  // namespace qm::com::tovel
