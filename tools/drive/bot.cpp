/*
 * Plays the game by looking at its state and answering with taps and drags on the host.
 * repeat_until() drives one move at a time: take_turn() hits the monster and now and then shops,
 * and it falls back on clear_the_way() whenever play is not free. Shopping runs through
 * resurrection, levels and the big boss in that order, all on timers kept in milliseconds of
 * now_ms(). A popup can open after any touch, so the steps ask is_hud_usable() again before they
 * go on.
 */
#include "drive/bot.hpp"

#include "balance/shopper.hpp"
#include "drive/game_state.hpp"
#include "drive/sight.hpp"
#include "engine/runtime/timers.hpp"
#include "game/logic/buff/buff_enum.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/stages/game/scene/ui_scene.hpp"
#include "game/stages/game/stage_field.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/tutorial/ui/tutorial.hpp"
#include "host/common/visible_texts.hpp"

namespace qm::drive {
namespace {

using namespace logic;
using stages::game::game_ui::tab_list;

constexpr double TAP_PAUSE_SECONDS = 0.15;
constexpr double SHOPPING_EVERY_MS = 15'000;
constexpr double RETRY_EVERY_MS = 60'000;
constexpr double STUCK_AFTER_MS = 15 * 60'000;
constexpr int MOST_PURCHASES = 60;
/// As a share of the gold in hand.
constexpr double SMALL_CHANGE = 0.05;

stages::game::ui_scene& hud() { return field().ui_scene(); }

// Has to hold before hud() is used, since the scene belongs to a field that may not be built yet.
bool is_hud_usable() { return field().is_built() && open_popups().empty(); }

/// Whether the next level costs no more than that share of the gold in hand.
bool can_spare(int mercenary, double share) {
  // A negative price is refused. With 1000 gold, a share of 0.05 allows a price up to 50, and a
  // share of 1 allows all of it.
  const int next_level = levelup::levelup_info_manager::getInstance().get_lv(mercenary) + 1;
  const double price = levelup::levelup_manager::getInstance().calc_cost(next_level, mercenary);
  return price >= 0 && price <= user::user_data::getInstance().gold() * share;
}

}  // namespace

bool bot::play_until(const std::function<bool()>& is_done, double seconds) {
  return repeat_until(is_done, seconds, &bot::take_turn);
}

bool bot::reach_free_play(double seconds) { return repeat_until(is_free_play, seconds, &bot::clear_the_way); }

bool bot::repeat_until(const std::function<bool()>& is_done, double seconds, void (bot::*move)()) {
  // The condition comes before the clock, so one that already holds succeeds even with no time
  // left. Time is looked at between moves, so a long move can run past the end.
  for (const double end_ms = now_ms() + seconds * 1000; !is_done(); (this->*move)()) {
    if (now_ms() >= end_ms || host_.has_quit()) return false;
  }
  return true;
}

void bot::clear_the_way() {
  if (const auto refusal = find_text(text_of(lang_enum::TXT_NO))) {
    host_.tap(refusal->unclipped.center());
  }

  std::vector<point> choices = buttons_over_the_screen();
  // Buttons over the screen go before the guide's hands, whose points are in design units and need
  // converting.
  if (const tutorial* guide = tutorial_manager::getInstance().display(); guide && choices.empty()) {
    for (const point hand : guide->tapped_points()) choices.push_back(host_.to_pixels(hand));
  }
  // The browser's title waits for its play button.
  if (choices.empty() && !field().is_built()) choices = reachable_buttons();
  // Stories end, and notices close, at a tap anywhere.
  if (choices.empty()) choices = {monster_spot(), {1, 1}};
  const bool is_between_fights = is_hud_usable() && !tutorial_manager::getInstance().is_playing();
  // Outside a fight's interruptions the first choice is enough. Otherwise tries_ moves on with
  // each call, so two choices are tapped in turn and one that leads nowhere cannot hold the bot
  // up. The list is never empty here, because the fallback above fills it.
  tap(choices[is_between_fights ? 0 : tries_++ % choices.size()]);
}

void bot::take_turn() {
  if (!is_free_play()) return clear_the_way();
  tap(monster_spot());
  if (now_ms() < next_shopping_ms_) return;

  if (is_stuck()) resurrect();
  buy_levels();
  retry_big_boss();
  // Set after the shopping, so the time that it took does not count towards the pause.
  next_shopping_ms_ = now_ms() + SHOPPING_EVERY_MS;
}

void bot::buy_levels() {
  open_tab(tab_list::TAB_LEVEL_UP);
  int wanted = -1;
  // The shopper is made anew for each advice, so it reads the levels as the last tap left them.
  for (int bought = 0; bought < MOST_PURCHASES && is_hud_usable(); ++bought) {
    // Scrolling takes time, so a row is not left while its levels are cheap.
    if (wanted < 0 || !can_spare(wanted, SMALL_CHANGE)) wanted = balance::shopper().advise();
    tab_panel& panel = hud().tab_levelup();
    // Rows are in order of record, so comparing with the first attached row tells which way to
    // scroll. Gold that cannot cover the price, or a button that cannot be tapped, ends the round.
    if (!can_spare(wanted, 1) || !tap_row(panel, wanted, wanted > panel.rows().attached_rows().front()->record()))
      return;
    host_.tap(monster_spot());
  }
}

void bot::buy_buffs() {
  using namespace buff::buff_enum;
  open_tab(tab_list::TAB_BUFF);
  // Goes round until none of the three could be bought. The |= does not short-circuit, so each
  // gets its try in every round.
  for (bool did_buy = true; did_buy;) {
    did_buy = false;
    for (const int buff : {TYPE_4, TYPE_1, TYPE_5}) did_buy |= is_hud_usable() && tap_row(hud().tab_buff(), buff, true);
  }
}

void bot::retry_big_boss() {
  if (now_ms() < next_retry_ms_) return;
  if (const auto retry = find_text(text_of(lang_enum::TXT_RETRY_BIG_BOSS))) {
    tap(retry->unclipped.center());
    // The pause starts at a tap; while the text is absent, each shopping round looks again.
    next_retry_ms_ = now_ms() + RETRY_EVERY_MS;
  }
}

bool bot::is_stuck() {
  // Any change of stage, up or down, restarts the clock. std::exchange hands back the old stage
  // while storing the new one.
  if (std::exchange(last_stage_, current_stage()) != current_stage()) last_stage_since_ms_ = now_ms();
  return now_ms() - last_stage_since_ms_ > STUCK_AFTER_MS && last_stage_ >= formula::values().rebirth_min_lv;
}

void bot::resurrect() {
  open_tab(tab_list::TAB_BUFF);
  // The row is looked for upwards, hence false.
  if (!is_hud_usable() || !tap_row(hud().tab_buff(), buff::buff_enum::TYPE_REBIRTH, false)) return;
  host_.wait(2);
  // The free way is the leftmost.
  const std::vector<point> ways = buttons_over_the_screen();
  if (!ways.empty()) tap(std::ranges::min(ways, {}, &point::x));
  host_.wait(2);
  buy_buffs();
}

void bot::open_tab(int id) {
  if (!is_hud_usable() || hud().hud_btm().current_tab() == id) return;
  if (const auto place = hud().hud_btm().get_tab_pos(id)) tap(host_.to_pixels(place->center()));
}

bool bot::tap_row(tab_panel& panel, int record, bool lies_below) {
  constexpr int MOST_STROKES = 40;
  // Too slow for a fling, which would overshoot.
  constexpr double STROKE_SECONDS = 0.45;
  // Dragging from lower to upper brings later rows into view, and the reverse brings back earlier
  // ones.
  const point upper = host_.to_pixels({200, 180}), lower = host_.to_pixels({200, 480});

  for (int stroke = 0; stroke < MOST_STROKES; ++stroke) {
    // Once the row is attached, its real place replaces the caller's guess about the direction.
    if (const ui::list_item* row = panel.rows().find_attached(record)) {
      const rect place = row->global_bounds();
      const double button_y = place.y + host_.to_pixels({0, 55}).y;
      lies_below = button_y > device().screen_height - 5;
      // The button's line, 55 units below the row's top, must lie inside both the screen's lower
      // edge and the panel's upper edge, or the tap would land on something else.
      if (!lies_below && button_y > panel.local_to_global({0, 5}).y) {
        const std::vector<point> buttons = reachable_buttons(*row);
        // The buy button is the last one and sits in the right half. Anything else means that
        // there is nothing to buy.
        if (buttons.empty() || buttons.back().x < place.center().x) return false;
        tap(buttons.back());
        return true;
      }
    }
    lies_below ? host_.drag(lower, upper, STROKE_SECONDS) : host_.drag(upper, lower, STROKE_SECONDS);
    if (!is_hud_usable()) break;
  }
  return false;
}

void bot::tap(point place) {
  host_.tap(place);
  host_.wait(TAP_PAUSE_SECONDS);
}

}  // namespace qm::drive
