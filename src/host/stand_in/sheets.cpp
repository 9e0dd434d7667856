/*
 * Builds three dialogs that imitate a shop, an advertisement and a score service. Each constructor
 * lays out its whole panel from fixed coordinates and adds its buttons, whose last argument says
 * whether pressing them accepts the sheet. The store and the leaderboard then wait for a button,
 * while the video also runs a timed tween that ends in close(true), the same answer that an
 * accepting button gives.
 */
#include "host/stand_in/sheets.hpp"

#include <fmt/core.h>

#include <cmath>

#include "engine/runtime/tween.hpp"
#include "host/stand_in/rounded_box.hpp"

namespace qm::stand_in {
namespace {

constexpr std::uint32_t DARK_PAPER = 0xE3C48D;
constexpr double BOARD_PITCH = 74;

/// A games service knows its boards' titles; here they are told from the ids.
std::string title_of_board(const std::string& id) {
  // The search is for a part of the id and knows just these two spellings of each word, so "STAGE"
  // would not match. An id that mentions both words gets the stage title, as that is tested first;
  // one that mentions neither is shown as it is.
  const auto mentions = [&](const char* word) { return id.find(word) != std::string::npos; };
  if (mentions("stage") || mentions("Stage")) return "Farthest mile";
  if (mentions("hero") || mentions("Hero")) return "Hero level";
  return id;
}

double board_rows_height(const best_values& boards) { return BOARD_PITCH * static_cast<double>(boards.size()); }

}  // namespace

store_sheet::store_sheet(const std::string& product_name, bool is_bought_once) : sheet("Store", 560, 364) {
  panel().add<rounded_box>(rect{44, 60, 472, 136}, 18, DARK_PAPER);
  add_picture("embedded/icon.png", {56, 72, 112, 112});
  add_text(panel(), product_name, {186, 80, 316, 52}, 34, WHITE, h_align::left);
  add_text(panel(), is_bought_once ? "Bought once, yours to keep" : "For your treasury", {186, 134, 316, 36}, 20, SEPIA,
           h_align::left);
  add_text(panel(), "Test store: nothing is charged", {44, 202, 472, 44}, 24, SEPIA);
  add_button("Cancel", {84, 254}, SLATE, false);
  add_button("Buy", {296, 254}, GREEN, true);
}

video_sheet::video_sheet(bool is_rewarded) : sheet("Test video", 640, 480, 0.92) {
  const rect screen{52, 60, 536, 262};
  panel().add<rounded_box>(rect{screen.x - 6, screen.y - 6, screen.width + 12, screen.height + 44}, 12, INK);
  const auto film = add_picture("images/full_img/title/title.jpg", screen);
  // The picture opens a fifth too large and settles to its normal size in the same five seconds
  // that the bar below takes.
  film->set_scale(1.2);
  film->play(tween(SECONDS, easing::sine_out).to(film->scale_x, 1).to(film->scale_y, 1));

  const rect track{screen.x + 8, screen.bottom() + 12, screen.width - 64, 14};
  panel().add<rounded_box>(track, track.height / 2, 0x4D3560);
  // The bar starts as wide as it is high, a full circle of radius 7, because a narrower box could
  // not hold its round ends.
  const auto played = panel().add<rounded_box>(rect{track.x, track.y, track.height, track.height}, 7, GOLD.base);
  const auto countdown = add_text(panel(), "", {track.right() + 6, track.y - 9, 48, 30}, 20, GOLD.base);
  // The starting width of 14 counts as nothing played: on the 472 wide track a width of 14 leaves
  // a share of 1, and 243 leaves 229 / 458 = 0.5, so 2.5 seconds are rounded up to 3. Zero appears
  // just at the full width. The capture is by value since the tween calls this after the
  // constructor has returned.
  const auto show_time_left = [=] {
    const double share_left = (track.width - played->area.width) / (track.width - track.height);
    countdown->set_text(fmt::format("{} s", std::ceil(share_left * SECONDS)));
  };
  show_time_left();
  play(tween(SECONDS, easing::linear).to(played->area.width, track.width).each_step(show_time_left).then([this] {
    close(true);
  }));

  add_text(panel(), "This stands in for an ad.", {52, 374, 340, 32}, 22, SEPIA, h_align::left);
  add_text(panel(), is_rewarded ? "Watch to the end for your reward." : "The game goes on in a moment.",
           {52, 404, 340, 28}, 18, SEPIA, h_align::left);
  add_button("Cancel", {screen.right() + 6 - BUTTON_WIDTH, 372}, SLATE, false);
}

leaderboard_sheet::leaderboard_sheet(const best_values& boards, const std::string& asked_id)
    : sheet("Leaderboards", 560, 222 + board_rows_height(boards)) {
  rect row{44, 62, 472, BOARD_PITCH - 8};
  // Taken before the loop, which moves row.y. With three boards it is 62 + 3 * 74 = 284, and the
  // sheet is 222 + 222 = 444 high, so the caption and the button keep their distance from the
  // bottom edge for any number of boards, none included.
  const double below_rows = row.y + board_rows_height(boards);
  for (const auto& [id, best] : boards) {
    add_slab(panel(), row, 18, id == asked_id ? GOLD : WOOD);
    const rect line{row.x + 22, row.y + 8, row.width - 44, row.height - 20};
    add_text(panel(), title_of_board(id), line, 24, WHITE, h_align::left);
    // A best value of zero or less counts as not yet played and shows a dash. Title and value
    // share one line rectangle, aligned to opposite ends.
    add_text(panel(), best > 0 ? fmt::format("{:.0f}", best) : "-", line, 32, WHITE, h_align::right);
    row.y += BOARD_PITCH;
  }
  add_text(panel(), "Test boards: your best on this device", {44, below_rows, 472, 40}, 22, SEPIA);
  add_button("Close", {190, below_rows + 48}, GREEN, true);
}

}  // namespace qm::stand_in
