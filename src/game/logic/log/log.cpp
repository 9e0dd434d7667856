/*
 * Sends debug lines to the host and tracking events to the bus of the rules hook. Printing goes
 * through print_line, which writes only when conf::is_debug() holds; tracking does not look at
 * that setting. The gold and ruby checks answer whether a change counts and send nothing
 * themselves.
 */
#include "game/logic/log/log.hpp"

#include <fmt/core.h>

#include <set>

#include "engine/ports/ports.hpp"
#include "engine/runtime/census.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/common_lib/hook/rules_hook.hpp"
#include "game/conf.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/log/log_enum.hpp"

namespace qm::logic::log {
namespace {

bool is_money_change(std::string_view usage, double previous, double current) {
  // Going from 100 to 80 counts only with a named usage; with an empty one, or with no change in
  // the amount, the answer is false.
  return !usage.empty() && usage != log_enum::MONEY_USAGE_NONE && current != previous;
}

}  // namespace

void print_line(std::string_view line) {
  if (conf::is_debug()) host_ports().system.write_debug_line(line);
}

void print_trace(std::string_view tag, std::string_view text) { print_line(fmt::format("[{}]{}", tag, text)); }

connection trace_misses() {
  // The census counts every miss; the trace names each once, so that a sound missed on every tap buries nothing.
  return on_miss([traced = std::set<std::string>()](miss_kind kind, std::string_view name) mutable {
    // Kind and name together form the key, so one name missed under two kinds is printed for both.
    const std::string line = fmt::format("{} : {}", name_of(kind), name);
    if (traced.insert(line).second) print_trace("missing", line);
  });
}

void track_event(std::string category, std::string action, std::string label, int value) {
  rules_hook::get().bus().dispatch(game_enum::EVENT_TRACK_EVENT,
                                   {std::move(category), std::move(action), std::move(label), value});
}

void track_page_view(std::string path, std::string title) {
  rules_hook::get().bus().dispatch(game_enum::EVENT_TRACK_PAGE_VIEW, {std::move(path), std::move(title)});
}

bool check_gold(std::string_view usage, double previous, double current, int) {
  return is_money_change(usage, previous, current);
}

bool check_ruby(std::string_view usage, double previous, double current, int) {
  return is_money_change(usage, previous, current);
}

}  // namespace qm::logic::log
