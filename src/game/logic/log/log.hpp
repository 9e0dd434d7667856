#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/connection.hpp"

/// Diagnostics, and the one place where an analytics service would be attached.
namespace qm::logic::log {

/// These write to the debug output, in debug builds only; the second as "[tag]text".
void print_line(std::string_view line);
void print_trace(std::string_view tag, std::string_view text);
/// Traces each picture, text and sound that is asked for and not there, once, for as long as the connection lasts.
connection trace_misses();

/// These leave as events of the game bus.
void track_event(std::string category, std::string action, std::string label, int value = -1);
void track_page_view(std::string path, std::string title = {});

/// The money log, which no service receives yet. A check answers whether there was a change to record.
bool check_gold(std::string_view usage, double previous, double current, int stage_level);
bool check_ruby(std::string_view usage, double previous, double current, int stage_level);
inline void tracker(std::string_view /*category*/, std::string_view /*action*/, std::string_view /*label*/ = {},
                    int /*value*/ = -1) {}
inline void stage_clear(int /*level*/) {}
inline void custom_event(std::string_view /*type*/, std::string_view /*code*/, std::string_view /*first*/,
                         std::string_view /*second*/, int /*value*/, int /*stage_level*/) {}

}  // namespace qm::logic::log
