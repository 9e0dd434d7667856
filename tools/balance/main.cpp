/*
 * Command line of the balance simulation: it plays the usual player, prints that journey, and on
 * request adds a comparison with other habits and a chart. The usual player stays first in
 * `players`, because the description and the chart take their main journey from there. A failure
 * while playing or writing ends with a message on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "balance/report.hpp"
#include "host/posix/device.hpp"
#include "host/posix/disk.hpp"

namespace {

using namespace qm::balance;

/// Each differs from the usual player in one habit.
const std::pair<const char*, habits> OTHER_PLAYERS[] = {
    {"no skills", {.uses_skills = false}},           {"no gems spent", {.spends_gems = false}},
    {"with videos", {.minutes_between_videos = 30}}, {"with nights away", {.hours_between_nights = 2}},
    {"bought gems", {.bought_gems = 4200}},
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plays the whole game by its real rules, as a greedy player who taps five times a second.");
  std::string package = qm::default_package(), chart_file;
  std::uint64_t seed = 1;
  habits usual;
  bool with_others = false;
  app.add_option("--package", package, "The package whose tables are played");
  app.add_option("--seed", seed, "Seeds the random numbers")->capture_default_str();
  app.add_option("--patience", usual.patience_minutes, "Resurrect when five stages take longer than this")
      ->type_name("MINUTES")
      ->check(CLI::Range(1.0, 600.0))
      ->capture_default_str();
  app.add_flag("--compare", with_others, "Also play without skills or gems, and with videos, rests and bought gems");
  app.add_option("--chart", chart_file, "Draw the curve")->type_name("FILE.svg");
  CLI11_PARSE(app, argc, argv);

  try {
    std::vector<named_journey> players{{"usual player", play(package, usual, seed)}};
    fmt::print("{}", describe(players.front().travelled));
    if (with_others) {
      for (auto [name, way] : OTHER_PLAYERS) {
        // `way` is a copy, so the table stays as it is. With the same patience and the same seed,
        // the one listed habit is all that differs.
        way.patience_minutes = usual.patience_minutes;
        players.push_back({name, play(package, way, seed)});
      }
      fmt::print("\n{}", compare(players));
    }
    // Works without `--compare` too, and then shows the usual player alone.
    if (!chart_file.empty() && !qm::write_file(chart_file, chart(players)))
      throw std::runtime_error("cannot write " + chart_file);
  } catch (const std::exception& error) {
    fmt::print(stderr, "balance: {}\n", error.what());
    return 1;
  }
}
