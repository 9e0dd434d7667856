/*
 * Reads a script line by line and turns each command into touches, waits or changes on the host,
 * with the bot and the monkey for longer stretches of play. Every failure is an exception: the
 * helpers throw through fail(), and play() catches it to add the line's number and text before it
 * goes to the caller. The host and the output stream are held by reference and must outlive the
 * driver. restart() is the one place that launches the game, and it replaces the bot each time.
 */
#include "drive/driver.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/game_state.hpp"
#include "drive/monkey.hpp"
#include "drive/script_line.hpp"
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/launch.hpp"
#include "host/common/visible_texts.hpp"

namespace qm::drive {
namespace {

// Marked noreturn so that functions such as read_condition() may end with it instead of a return.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Arguments are read now and captured by value, so a malformed one fails before any waiting and
// the result can be polled without the line. A stage counts as reached when it is passed, whereas
// a screen must match exactly.
std::function<bool()> read_condition(script_line& line) {
  const std::string_view kind = line.word();
  if (kind == "screen") return [id = line.id()] { return current_screen() == id; };
  if (kind == "popup") return [id = line.id()] { return std::ranges::count(open_popups(), id) > 0; };
  if (kind == "stage") return [stage = line.id()] { return current_stage() >= stage; };
  if (kind == "text") return [text = line.text()] { return find_text(text).has_value(); };
  fail("cannot wait for \"{}\": only for a screen, a popup, a stage or a text", kind);
}

}  // namespace

// Kept as a raw string, so the backslash in the tap-text entry prints as it stands. The commands
// here have to agree with the branches of run().
const char* const driver::COMMANDS_HELP =
    R"(A script has one command a line. Positions are in design units and times in seconds.
  wait S                    run S seconds of frames
  until screen ID           run until so, and fail after 120 s of game time
  until popup ID
  until stage N
  until text TEXT
  tap X Y
  tap-text TEXT             tap the topmost visible text that reads TEXT (\n is a line break)
  hold X Y S
  drag X1 Y1 X2 Y2 S
  back                      press the back key
  away S                    go to the background, move both clocks on, come back
  restart                   kill the game and start it on the same saves
  screen ID                 switch to that screen (7 is the monster test)
  file PATH                 choose this in the next file dialog
  native fail|empty         the next purchase, restore or video fails; "empty" is for want of a video
  native background         its answer comes while the game is in the background
  native none               start the game again with no native side
  bot S [CONDITION]         play well for S seconds, or fail unless a condition of "until" holds by then
  monkey S                  do anything at all, as the seed has it, and fail if the game turns unsound
  shot FILE.png             take a screenshot
  state                     print the game's state as one line of JSON
  # TEXT                    a comment)";

driver::driver(headless_host& host, std::string mode, std::ostream& output)
    : host_(host), mode_(std::move(mode)), output_(output) {
  // Also fills bot_, which let_bot_play() dereferences without a test.
  restart();
}

void driver::play(std::istream& script) {
  std::string text;
  // Blank lines are skipped but still counted, so the number matches the script in an editor.
  for (int number = 1; std::getline(script, text); ++number) {
    try {
      if (script_line line(text); !line.is_blank()) run(line);
    } catch (const std::exception& error) {
      fail("line {}: {}: {}", number, text, error.what());
    }
  }
}

void driver::play(const std::string& script) {
  std::istringstream lines(script);
  play(lines);
}

void driver::restart() {
  // The option is set before the host restarts, and the launch follows on the fresh host.
  host_.options.unpacks_resources = unpacks_resources(mode_);
  host_.restart();
  launch(mode_);
  // A new bot, since the old one's timers and last stage belong to the game that was killed.
  bot_.emplace(host_);
}

void driver::run(script_line& line) {
  const std::string_view command = line.word();
  // Takes its words from the line when called, so the order of calls must follow the order of the
  // arguments in the script.
  const auto position = [&] { return host_.to_pixels(line.position()); };

  if (command == "state") {
    // Text that is not valid UTF-8 gets replacement characters instead of making dump() throw. The
    // flush lets a reader on the other end have the line at once.
    output_ << game_state().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  } else if (command == "shot") {
    host_.save_screenshot(line.text());
  } else if (command == "restart") {
    restart();
  } else if (command == "wait") {
    host_.wait(line.seconds());
  } else if (host_.has_quit()) {
    // The commands above still work on a game that has quit, so a script can inspect it or start
    // it again. Those below need it running.
    fail("the game has quit");
  } else if (command == "until") {
    until(line);
  } else if (command == "bot") {
    let_bot_play(line);
  } else if (command == "monkey") {
    // The monkey restarts through the driver, so the bot is renewed as well.
    monkey(host_, [this] { restart(); }).play(line.seconds());
  } else if (command == "tap") {
    host_.tap(position());
  } else if (command == "tap-text") {
    tap_text(line.text());
  } else if (command == "hold") {
    // Read in a statement of its own: C++ leaves the order of evaluating call arguments open, and
    // the duration could otherwise be taken first.
    const point at = position();
    host_.hold(at, line.seconds());
  } else if (command == "drag") {
    // Declarators are evaluated from left to right, so the start is read before the end.
    const point from = position(), to = position();
    host_.drag(from, to, line.seconds());
  } else if (command == "back") {
    host_.back();
  } else if (command == "away") {
    host_.away(line.seconds());
  } else if (command == "screen") {
    show_screen(line.id());
  } else if (command == "native") {
    set_native_side(line.word());
  } else if (command == "file") {
    host_.answer_next_dialog(line.text());
  } else {
    fail("there is no such command");
  }
  // Leftover words are reported after the command has already run.
  line.expect_end();
}

void driver::until(script_line& line) {
  if (host_.wait_until(read_condition(line))) return;
  fail("still not so after {} s, on screen {} with popups {}", headless_host::DEFAULT_PATIENCE_SECONDS,
       current_screen(), open_popups());
}

void driver::let_bot_play(script_line& line) {
  const double seconds = line.seconds();
  if (!line.has_more()) {
    // Without a condition the bot plays out its time, and the result is dropped because false is
    // then the normal end.
    bot_->play_until([] { return false; }, seconds);
  } else if (!bot_->play_until(read_condition(line), seconds)) {
    fail("the bot got to stage {}, on screen {} with popups {}", current_stage(), current_screen(), open_popups());
  }
}

void driver::tap_text(const std::string& text) {
  if (const auto found = find_text(text)) return host_.tap(found->unclipped.center());

  // The failure lists what is on show, which usually reveals a misspelt or changed text.
  std::vector<std::string> shown;
  for (const visible_text& each : visible_texts()) shown.push_back(each.field->text());
  fail("no visible text reads so; there are {}", shown);
}

void driver::set_native_side(std::string_view behaviour) {
  // These three apply to the next native answer, while "none" is an option of the host and needs a
  // restart to take effect. restart() does not set has_stand_in back.
  if (behaviour == "fail") return host_.set_next_native_answer(stand_in::answer::failure);
  if (behaviour == "empty") return host_.set_next_native_answer(stand_in::answer::empty);
  if (behaviour == "background") return host_.set_next_native_answer(stand_in::answer::in_background);
  if (behaviour != "none") fail("the native side cannot do \"{}\": only fail, empty, background or none", behaviour);
  host_.options.has_stand_in = false;
  restart();
}

void driver::show_screen(int id) {
  stage_manager::getInstance().change_stage(static_cast<stage_enum>(id));
  // An id without a screen shows up as a missing stage after the change, since the cast accepts
  // any number.
  if (!stage_manager::getInstance().get_stage(static_cast<stage_enum>(id))) fail("there is no screen {}", id);
  host_.frames();
}

}  // namespace qm::drive
