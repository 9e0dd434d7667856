/*
 * The packer's command line: it parses one of two subcommands, runs it on a pipeline over the
 * content folder and the cache, and turns the outcome into the exit code. Both subcommands print
 * the problems that the pipeline gathered, and fail on them unless a build was told to keep going.
 * They share the variable for the output path, which is a folder for one and a picture file for
 * the other.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "pack/art/raster.hpp"
#include "pack/package.hpp"
#include "pack/sheet.hpp"

namespace {

using namespace qm::pack;

/// A build that goes on anyway is not buried under them.
constexpr std::size_t PROBLEMS_SHOWN_WHEN_TOLERATED = 5;

void print_problems(const pipeline& line, bool are_tolerated) {
  std::size_t shown = 0;
  for (const problem& found : line.problems()) {
    // The count moves only when problems are tolerated. Eight of them give five lines and then the
    // total; exactly five give no total, as the loop ends first.
    if (are_tolerated && shown++ == PROBLEMS_SHOWN_WHEN_TOLERATED) {
      fmt::print(stderr, "... {} problems in all; without --keep-going they are all listed\n", line.problems().size());
      break;
    }
    fmt::print(stderr, "{}: {}\n", found.file, found.what);
  }
}

bool build(pipeline& line, const fs::path& settings, const fs::path& folder, bool keep_going) {
  const file_set package = make_package(line, settings);
  print_problems(line, keep_going);
  // Leaves before anything is written, so a refused build keeps the package folder as it was.
  if (!line.problems().empty() && !keep_going) return false;
  write_package(package, folder);
  if (line.store().made() > 0) line.store().prune();
  return true;
}

bool sheet(pipeline& line, const sheet_options& options, const fs::path& file) {
  // Turns a failure to draw or write into a problem under the picture's name, which is then
  // printed and makes the command fail.
  line.attempt(file, [&] {
    const qm::bitmap picture = draw_sheet(line, options);
    write_file(file, file.extension() == ".jpg" ? encode_jpeg(picture) : encode_png(picture));
  });
  print_problems(line, false);
  return line.problems().empty();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Makes the game's package from its sources.");
  std::string content = "content", cache_folder = cache::default_folder(), output;
  app.add_option("--content", content, "The folder of the sources")->capture_default_str();
  app.add_option("--cache", cache_folder, "Where finished work is kept for later runs")->capture_default_str();
  // Falling through lets --content and --cache stand after the subcommand's name too. Subcommands
  // inherit this when they are added, so it has to be set before them.
  app.require_subcommand(1)->fallthrough();

  std::string settings = "config/settings.json";
  bool keep_going = false;
  CLI::App* building = app.add_subcommand("build", "Make the package");
  building->add_option("folder", output, "The package's folder")->required();
  building->add_option("--settings", settings, "The build settings")->capture_default_str();
  building->add_flag("--keep-going", keep_going, "Report bad content, but package the rest and succeed");

  sheet_options options;
  CLI::App* showing = app.add_subcommand("sheet", "Draw a contact sheet, or film strips");
  showing->add_option("picture", output, "The PNG or JPEG file to write")->required();
  showing->add_option("sources", options.sources, "SVGs, rigs, or folders of them")->required();
  showing->add_flag("--film", options.film, "Show a row of frames for each animation of a rig");
  showing->add_option("--columns", options.columns)->check(CLI::Range(1, 32))->capture_default_str();
  showing->add_option("--width", options.tile_width, "Of a tile")->check(CLI::Range(32, 2048))->capture_default_str();
  showing->add_option("--background", options.background, "As 0xRRGGBB")->check(CLI::Range(0, 0xFFFFFF));
  // Returns from main for --help and for a wrong command line, before a pipeline exists.
  CLI11_PARSE(app, argc, argv);

  // Failures inside jobs become problems; what is caught here was thrown outside them, for
  // instance for a content folder that does not exist.
  try {
    pipeline line(content, cache_folder);
    const bool is_done = building->parsed() ? build(line, settings, output, keep_going) : sheet(line, options, output);
    return is_done ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const file_error& error) {
    fmt::print(stderr, "{}: {}\n", error.file().string(), error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "pack: {}\n", error.what());
  }
  return EXIT_FAILURE;
}
