/*
 * Exchanges records with the web page through the script port, passing arguments as JSON arrays.
 * `load` returns a connection that stands for either the listener or the delayed empty answer.
 */
#include "game/common_lib/save_data/parse_obj.hpp"

#include <nlohmann/json.hpp>

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "game/conf.hpp"
#include "game/logic/util/json_reader.hpp"

namespace qm::parse_obj {

using nlohmann::json;

bool has_cloud() { return conf::is_facebook() || conf::is_kongregate(); }

bool save(const std::string& slot_name, const std::string& text) {
  script_port* const page = host_ports().script;
  return has_cloud() && page && page->call("parse_save", json::array({slot_name, text}).dump());
}

connection load(const std::string& slot_name, std::function<void(const std::string&)> on_answer) {
  if (script_port* const page = host_ports().script) {
    // Connected before the page is called, so that an answer given during the call is heard too.
    connection listening = page->called.connect([=](const std::string& function, const std::string& json_arguments) {
      if (function != "parse_loaded") return;
      // Malformed JSON gives a discarded value here instead of an exception.
      const json parsed = json::parse(json_arguments, nullptr, false);
      const logic::util::json_reader arguments(parsed);
      if (arguments["0"].text() == slot_name) on_answer(arguments["1"].text());
    });
    if (page->call("parse_load", json::array({slot_name}).dump())) return listening;
  }
  // Deferred, so that the caller holds the connection before the answer comes.
  return delay(0, [on_answer] { on_answer(""); });
}

}  // namespace qm::parse_obj
