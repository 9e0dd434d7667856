/*
 * Parses the options, sets up a headless host with a driver on top, and has the driver play the
 * script from a file or the standard input. The scratch folder is declared before the host, so it
 * is destroyed after it and lasts as long as the game may write there. The host's exit is reached
 * only when the whole script went through.
 */
#include <fstream>
#include <iostream>

#include "drive/driver.hpp"
#include "host/cli/command_line.hpp"
#include "host/posix/temp_folder.hpp"

int main(int argc, char** argv) {
  qm::headless_options options;
  std::string script, last_shot;
  bool no_render = false;
  qm::command_line arguments("drive", "Plays the game from a script, with no window and on virtual clocks.", options);
  arguments.add_option("--seed", options.seed, "Seeds the random numbers")->capture_default_str();
  arguments.add_option("--now", options.now_ms, "The wall clock at the start")
      ->type_name("EPOCH_MS")
      ->check(CLI::Range(0.0, 1e15).description(""));
  CLI::Option* const blind = arguments.add_flag("--no-render", no_render, "Faster, but takes no screenshots");
  // A screenshot needs rendering, so the parser refuses this option together with `--no-render`.
  arguments.add_option("--on-failure", last_shot, "When a command fails, print the state and take this screenshot")
      ->type_name("FILE.png")
      ->excludes(blind);
  arguments.add_option("SCRIPT", script, "A file, or - for the standard input")->required();
  arguments.footer(qm::drive::driver::COMMANDS_HELP);

  return arguments.run(argc, argv, [&] {
    std::ifstream file(script);
    // On POSIX a directory can open as a stream and fail only when it is read, hence the separate
    // check.
    if (script != "-" && !(file && !std::filesystem::is_directory(script))) {
      throw std::runtime_error("cannot read " + script);
    }

    // Unless it is told to, a script never touches the player's own saves.
    std::optional<qm::temp_folder> scratch;
    if (options.data_dir.empty()) options.data_dir = scratch.emplace().path();
    options.render = !no_render;

    qm::headless_host host(options);
    // Kept off the standard output, which carries what the driver prints.
    const qm::connection logging = host.debug_line.connect([](std::string_view line) { std::cerr << line << '\n'; });
    qm::drive::driver game(host, arguments.mode(), std::cout);
    try {
      game.play(script == "-" ? std::cin : file);
    } catch (const std::exception&) {
      if (!last_shot.empty()) game.play("state\nshot " + last_shot);
      throw;
    }
    host.exit();
  });
}
