/*
 * Plays pranks drawn from a weighted table on a headless game until enough game time has passed,
 * and checks the amounts and the visible texts after each one. The choices here draw from one
 * generator seeded by the host, so one draw more or less changes all that follows under the same
 * seed. At the end the game must still find its way back to the fight. A fault is thrown again
 * with the seed, the time, the last prank, the screen and the popups.
 */
#include "drive/monkey.hpp"

#include <fmt/ranges.h>

#include <cmath>
#include <sstream>

#include "drive/bot.hpp"
#include "drive/game_state.hpp"
#include "drive/sight.hpp"
#include "engine/ports/ports.hpp"
#include "engine/runtime/timers.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/user/user_data.hpp"
#include "host/common/visible_texts.hpp"

namespace qm::drive {
namespace {

/// Taps, holds and drags are made with finger 0.
constexpr int OTHER_FINGERS = 3;
/// Long enough for a start, a video and the whole of the guide.
constexpr double WAY_BACK_SECONDS = 180;

/// Whether an amount was negative or no number when it was written out.
bool shows_unsound_amount(const std::string& text) {
  // "nan" and "inf" are looked for in each word, without a leading plus or a trailing percent
  // sign, so "+nan%" is caught. A minus counts only at the start of the whole text and before a
  // digit: "-5 gold" is unsound, "3 -5" and a lone "-" are not.
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word.starts_with('+')) word.erase(0, 1);
    if (word.ends_with('%')) word.pop_back();
    if (word == "nan" || word == "-nan" || word == "inf" || word == "-inf") return true;
  }
  return text.size() > 1 && text[0] == '-' && text[1] >= '0' && text[1] <= '9';
}

void expect_sound_game() {
  if (const auto fault = find_unsound_amount()) throw std::runtime_error(*fault);
  for (const visible_text& each : visible_texts()) {
    const std::string& text = each.field->text();
    // Nothing that the monkey does may make a load or a save fail.
    if (text == "Error" || shows_unsound_amount(text)) throw std::runtime_error("a text reads \"" + text + '"');
  }
}

}  // namespace

std::optional<std::string> find_unsound_amount() {
  const auto& wallet = logic::user::user_data::getInstance();
  const std::pair<const char*, double> amounts[] = {{"gold", wallet.gold()},
                                                    {"ruby", wallet.ruby()},
                                                    {"key", wallet.key()},
                                                    {"dps", wallet.dps()},
                                                    {"touch_damage", wallet.touch_damage()},
                                                    {"gold_total", wallet.gold_total()},
                                                    {"bonus_gold", logic::game::save_data::getInstance().bonus_gold()}};
  for (const auto& [name, amount] : amounts) {
    // NaN fails every comparison, so the negated test catches it along with the negative amounts;
    // `amount < 0` would let it through.
    if (!(amount >= 0)) return fmt::format("{} is {}", name, amount);
  }
  return std::nullopt;
}

// The weights are relative. They add up to 1004, so a tap on a button is about 36 turns in 100 and
// a restart about one in 1000. Changing a weight or the order changes what a seed plays.
const monkey::prank monkey::PRANKS[] = {
    {"a tap anywhere", 120, &monkey::tap_anywhere},
    {"a tap on a button", 360, &monkey::tap_button},
    {"many taps on a button", 60, &monkey::hammer_button},
    {"a hold", 40, &monkey::hold_button},
    {"an attack", 80, &monkey::attack},
    {"a drag", 80, &monkey::drag},
    {"another finger", 100, &monkey::use_other_finger},
    {"a pause", 100, &monkey::pause},
    {"the back key", 10, &monkey::back},
    {"a trip to the background", 15, &monkey::go_away},
    {"a jump of the clock", 10, &monkey::move_clock},
    {"trouble on the native side", 10, &monkey::upset_native_side},
    {"a file for the dialog", 10, &monkey::prepare_file_dialog},
    {"a restart", 1, &monkey::restart},
    {"the way back to the monster", 8, &monkey::expect_way_back},
};

monkey::monkey(headless_host& host, std::function<void()> restart)
    : host_(host), restart_(std::move(restart)), random_(host.options.seed) {}

void monkey::play(double seconds) {
  played_ms_ = 0;
  counted_until_ms_ = now_ms();
  const char* last = "the start";
  try {
    while (played_ms_ < seconds * 1000) {
      const prank& next = choose();
      // Noted before the prank runs, so that an error thrown inside it is reported under its name.
      last = next.name;
      (this->*next.act)();
      expect_sound_game();
      // The dice are thrown either way, so that a fault found blind can be looked at.
      if (chance(0.2) && host_.options.render) host_.draw();
      if (host_.has_quit()) start_again();
      // Adds the time since the mark and moves the mark to now, so that nothing is counted twice.
      played_ms_ += now_ms() - std::exchange(counted_until_ms_, now_ms());
    }
    last = "the end";
    expect_way_back();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{} (seed {}, after {:.0f} s, at {}, on screen {} with popups {})",
                                         error.what(), host_.options.seed, played_ms_ / 1000, last, current_screen(),
                                         open_popups()));
  }
}

// Draws a number below the sum of the weights and walks down the table, taking off each weight
// that fits. A draw of 500 loses 120, then 360, and the 20 left is less than 60, so it lands on
// the many taps. As the draw is below the sum, the walk ends inside the table.
const monkey::prank& monkey::choose() {
  int total = 0;
  for (const prank& each : PRANKS) total += each.weight;
  const prank* chosen = PRANKS;
  for (auto left = static_cast<int>(random_() % total); left >= chosen->weight; ++chosen) left -= chosen->weight;
  return *chosen;
}

void monkey::tap_anywhere() { host_.tap(any_place()); }

void monkey::tap_button() {
  host_.tap(any_button());
  host_.wait(chance(0.5) ? 0 : between(0, 1));
}

void monkey::hammer_button() {
  // Chosen once, so the later taps may land on whatever the first one opened. With a chance of
  // 0.85 for each further tap, there are between six and seven on average.
  const point place = any_button();
  do host_.tap(place);
  while (chance(0.85));
}

void monkey::hold_button() {
  const point place = any_button();
  host_.hold(place, between(0.1, 1.5));
}

void monkey::attack() {
  // Ten taps on average, a tenth of a second apart.
  do {
    host_.tap(monster_spot());
    host_.wait(0.1);
  } while (chance(0.9));
}

void monkey::drag() {
  const point from = chance(0.5) ? any_button() : any_place(), to = any_place();
  host_.drag(from, to, between(0, 0.6));
}

/// These stay down across whatever comes next, and may be lifted twice or not at all.
void monkey::use_other_finger() {
  const int finger = 1 + static_cast<int>(random_() % OTHER_FINGERS);
  const point place = chance(0.7) ? any_button() : any_place();
  // The second chance applies only to the 60% that get past this line, which makes 40% presses,
  // 18% moves and 42% lifts.
  if (chance(0.4)) return host_.press(place, finger);
  chance(0.3) ? host_.move(place, finger) : host_.release(place, finger);
}

void monkey::pause() { host_.wait(chance(0.02) ? between(10, 40) : between(0, 2)); }

void monkey::back() { host_.back(); }

void monkey::go_away() {
  if (chance(0.5)) {
    const double seconds = any_span_seconds();
    // Puts the mark ahead by the length of the absence, so that the count in `play` leaves it out.
    // Otherwise one span of weeks would use up the whole run.
    counted_until_ms_ += seconds * 1000;
    return host_.away(seconds);
  }
  // Timers go on in the background.
  host_.deactivate();
  host_.wait(between(0, 5));
  if (chance(0.3)) move_clock();
  host_.activate();
}

void monkey::move_clock() {
  const double jump_ms = any_span_seconds() * 1000;
  // Only the wall clock jumps, forwards or back; the time played is measured with `now_ms`
  // instead.
  host_.set_wall_clock(wall_ms() + (chance(0.5) ? jump_ms : -jump_ms));
}

void monkey::upset_native_side() {
  using enum stand_in::answer;
  host_.set_next_native_answer(std::array{failure, empty, in_background}[random_() % 3]);
}

void monkey::prepare_file_dialog() { host_.answer_next_dialog(export_file_); }

void monkey::restart() {
  // Or a restart would be the cure that hides a block.
  expect_way_back();
  while (chance(0.8)) tap_button();
  // Half of the restarts ask the system to quit first, the others break off wherever the taps have
  // led.
  if (chance(0.5)) host_ports().system.quit();
  host_.frames();
  start_again();
}

void monkey::expect_way_back() {
  // Fingers left down by `use_other_finger` could get in the bot's way, so each is lifted, whether
  // it is down or not.
  for (int finger = 1; finger <= OTHER_FINGERS; ++finger) host_.release({}, finger);
  // A game that quit on the way is not held to be stuck; the callers in the loop start it again.
  if (!bot(host_).reach_free_play(WAY_BACK_SECONDS) && !host_.has_quit()) {
    throw std::runtime_error(fmt::format("there is no end to {}", find_obstacle()));
  }
}

void monkey::start_again() {
  // Counted before the restart, since the new game's clock need not go on from the old value. The
  // mark is then set anew from that clock.
  played_ms_ += now_ms() - counted_until_ms_;
  restart_();
  counted_until_ms_ = now_ms();
}

// Not the standard distributions, which differ between libraries.
double monkey::between(double low, double high) {
  // The upper 53 bits, as many as a double holds exactly, become a fraction from 0 to just below
  // 1. A draw of 2^63 gives 0.5, so `between(10, 40)` returns 25.
  return std::lerp(low, high, static_cast<double>(random_() >> 11) * 0x1p-53);
}

// The exponent is what is drawn evenly: -1 gives a tenth of a second, 6.5 about 3.2 million
// seconds or 36 days.
double monkey::any_span_seconds() { return std::pow(10, between(-1, 6.5)); }

point monkey::any_place() { return {between(0, device().screen_width), between(0, device().screen_height)}; }

point monkey::any_button() {
  const std::vector<point> buttons = reachable_buttons();
  // Without a button any place will do, which also avoids a remainder by zero.
  return buttons.empty() ? any_place() : buttons[random_() % buttons.size()];
}

}  // namespace qm::drive
