/*
 * Collects the options into the caller's `device_options` and runs the program with them. The
 * constructor puts in the defaults and then registers the options, parsing overwrites what was
 * named, and `complete_device` turns the result into its final form before the program starts.
 * Errors from all three steps of `run` end in its catch clauses, which choose the exit status.
 */
#include "host/cli/command_line.hpp"

#include <fmt/core.h>

#include "game/launch.hpp"
#include "host/common/language.hpp"

namespace qm {
namespace {

constexpr int MIN_SIDE = 120;
constexpr int MAX_SIDE = 8192;
constexpr int USAGE_STATUS = 2;

// The first variable that is set and not empty wins. An empty answer later becomes "en" in
// `language_of_locale`.
std::string users_locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* locale = std::getenv(variable); locale && *locale) return locale;
  }
  return {};
}

void read_size(const std::string& text, device_options& device) {
  std::istringstream sides(text);
  const auto read_side = [&](int& side) { return sides >> side && side >= MIN_SIDE && side <= MAX_SIDE; };
  // For "1280x720" this reads 1280, the x and 720, and must then be at the end, so "1280x720p" is
  // refused. So is "100x720", whose width is below the minimum.
  if (!(read_side(device.width) && sides.get() == 'x' && read_side(device.height) && sides.eof())) {
    throw CLI::ValidationError("--size",
                               fmt::format("{} is not WxH with sides from {} to {}", text, MIN_SIDE, MAX_SIDE));
  }
}

std::vector<std::string> mode_names() {
  std::vector<std::string> names;
  for (const launch_mode& each : launch_modes()) names.push_back(each.name);
  return names;
}

}  // namespace

command_line::command_line(const std::string& name, const std::string& description, device_options& device)
    : CLI::App(description, name), device_(device) {
  const std::map<std::string, device_kind> kinds{
      {"desktop", device_kind::desktop}, {"android", device_kind::android}, {"ios", device_kind::ios}};
  const auto option = [this](const char* flag, const char* type, const char* help, auto on_value) {
    return add_option_function<std::string>(flag, on_value, help)->type_name(type);
  };

  // Set before parsing, so that an option that is not given leaves its default in place.
  device_.language = users_locale();
  device_.package = default_package();

  set_version_flag("--version", QM_VERSION);
  add_option("--mode", mode_, "The build mode")->check(CLI::IsMember(mode_names()))->capture_default_str();
  option("--size", "WxH", "The screen, in pixels (default: 1280x720)",
         [this](auto& size) { read_size(size, device_); });
  add_option("--lang", device_.language, "The device's language, such as de or ja (default: yours)")->type_name("CODE");
  // The map is captured by value because the callback runs during parsing, when the constructor's
  // local is gone. The check lets through only its keys, so `at` finds the kind.
  option("--device", "KIND", "What the game takes itself to run on (default: desktop)", [this, kinds](auto& kind) {
    device_.kind = kinds.at(kind);
  })->check(CLI::IsMember(kinds));
  add_option("--data-dir", device_.data_dir, "Where the saves and the cache are kept")->type_name("DIR");
  add_option("--package", device_.package, "The game's content (default: the one built with it)")->type_name("DIR");
}

int command_line::run(int argc, char** argv, const std::function<void()>& program) {
  try {
    // The catch clauses go from narrow to wide, since `CLI::Success` is a `ParseError` and that is
    // a `std::exception`. Help and version requests arrive as `Success`.
    parse(argc, argv);
    complete_device();
    program();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    return exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", get_name(), error.what());
    return USAGE_STATUS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", get_name(), error.what());
    return EXIT_FAILURE;
  }
}

void command_line::complete_device() {
  // Done after parsing, so that a value of `--lang` is shortened like one from the environment:
  // "de_AT.UTF-8" becomes "de".
  device_.language = language_of_locale(device_.language);
  device_.unpacks_resources = unpacks_resources(mode_);
  if (!std::filesystem::is_directory(device_.package / "embedded")) {
    throw std::runtime_error(fmt::format(
        "there is no game package in {}: run scripts/build, or name one with --package", device_.package.string()));
  }
}

}  // namespace qm
