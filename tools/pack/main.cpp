#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "pack/package.hpp"

namespace {

using namespace qm::pack;

/// A build that goes on anyway is not buried under them.
constexpr std::size_t PROBLEMS_SHOWN_WHEN_TOLERATED = 5;

void print_problems(const pipeline& line, bool are_tolerated) {
  std::size_t shown = 0;
  for (const problem& found : line.problems()) {
    if (are_tolerated && shown++ == PROBLEMS_SHOWN_WHEN_TOLERATED) {
      fmt::print(stderr, "... {} problems in all; without --keep-going they are all listed\n", line.problems().size());
      break;
    }
    fmt::print(stderr, "{}: {}\n", found.file, found.what);
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Makes the game's package from its sources.");
  std::string content = "content", cache_folder = cache::default_folder(), output;
  app.add_option("--content", content, "The folder of the sources")->capture_default_str();
  app.add_option("--cache", cache_folder, "Where finished work is kept for later runs")->capture_default_str();
  app.require_subcommand(1)->fallthrough();

  std::string settings = "config/settings.json";
  bool keep_going = false;
  CLI::App* build = app.add_subcommand("build", "Make the package");
  build->add_option("folder", output, "The package's folder")->required();
  build->add_option("--settings", settings, "The build settings")->capture_default_str();
  build->add_flag("--keep-going", keep_going, "Report bad content, but package the rest and succeed");
  CLI11_PARSE(app, argc, argv);

  try {
    pipeline line(content, cache_folder);
    const file_set package = make_package(line, settings);
    print_problems(line, keep_going);
    if (!line.problems().empty() && !keep_going) return EXIT_FAILURE;
    write_package(package, output);
    if (line.store().made() > 0) line.store().prune();
    return EXIT_SUCCESS;
  } catch (const file_error& error) {
    fmt::print(stderr, "{}: {}\n", error.file().string(), error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "pack: {}\n", error.what());
  }
  return EXIT_FAILURE;
}
