#pragma once

#include <iosfwd>

#include "drive/bot.hpp"
#include "host/headless/headless_host.hpp"

namespace qm::drive {

class script_line;

/// Plays the real game on a headless host, through real touches, by the commands that `COMMANDS_HELP` lists.
class driver {
 public:
  static const char* const COMMANDS_HELP;

  /// Starts the game afresh on the host, in that build mode. The `state` command prints to `output`.
  driver(headless_host& host, std::string mode, std::ostream& output);

  /// Throws `std::runtime_error`, with the line's number, at the first command that fails.
  void play(std::istream& script);
  void play(const std::string& script);

  /// Kills the game if it runs, and starts it on the same saves.
  void restart();

 private:
  void run(script_line& line);
  void until(script_line& line);
  void let_bot_play(script_line& line);
  void tap_text(const std::string& text);
  void show_screen(int id);
  void set_native_side(std::string_view behaviour);

  headless_host& host_;
  std::string mode_;
  std::ostream& output_;
  /// Kept between commands, so that it remembers how long it has been stuck.
  std::optional<bot> bot_;
};

}  // namespace qm::drive
