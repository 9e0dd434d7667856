/*
 * Answers the game's native calls with sheets on the screen and a ledger in storage. `call` picks
 * a handler by name. Purchases, restores and rewarded videos first use up the prepared answer,
 * which can make them fail at once, and finish in `report`, which emits their statuses from a
 * timer, after the call has returned. A new sheet closes the one before it, and videos keep the
 * runtime covered while they play.
 */
#include "host/stand_in/native_side.hpp"

#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "host/stand_in/sheets.hpp"

namespace qm::stand_in {
namespace {

constexpr char STORE_STATUS[] = "iap_buy";
constexpr char VIDEO_STATUS[] = "unity_ads";
/// Long enough to earn offline gold, which such a return must not pay.
constexpr double BACKGROUND_MS = 1500;

struct product {
  std::string_view id;
  const char* name;
  bool is_bought_once = false;
};

constexpr product CATALOGUE[] = {
    {"ruby1", "Handful of gems"},
    {"ruby2", "Pouch of gems"},
    {"ruby3", "Chest of gems"},
    {"ruby4", "Hoard of gems"},
    {"goldtrap", "Fairy's Fly Swatter", true},
    {"goldtrap2", "Fairy's Fly Swatter", true},
    {"candy", "Candy", true},
};

const product* find_product(std::string_view id) {
  for (const product& each : CATALOGUE) {
    if (each.id == id) return &each;
  }
  return nullptr;
}

// A missing argument or one of another type gives `T{}`, so a flag reads as false, a number as 0
// and a text as empty.
template <class T>
T argument(const std::vector<native_value>& arguments, std::size_t index) {
  const T* given = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
  return given ? *given : T{};
}

bool is_web_address(std::string_view url) {
  // As a signed char, a byte above 0x7F would be negative and count as a control character.
  const auto is_blank_or_control = [](unsigned char each) { return each <= ' '; };
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::none_of(url.begin(), url.end(), is_blank_or_control);
}

bool fails(answer manner) { return manner == answer::failure || manner == answer::empty; }

std::string failure_level(answer manner) { return manner == answer::empty ? "fail|empty" : "fail|call_again"; }

}  // namespace

std::optional<std::string> native_side::call(const std::string& name, const std::vector<native_value>& arguments) {
  if (name == "get_uuid" || name == "get_hash") return "stand-in";

  const auto subject = argument<std::string>(arguments, 0);
  if (name == "iap_buy") {
    buy(subject);
  } else if (name == "iap_restore") {
    restore();
  } else if (name == "unity_ads" && argument<bool>(arguments, 2)) {
    show_rewarded_video();
  } else if (name == "chartboost" || name == "admob_interstitial_ad") {
    play_video(false, [](bool) { runtime::current().set_covered(false); });
  } else if (name == "leaderboard_submit") {
    submit(subject, argument<double>(arguments, 1));
  } else if (name == "leaderboard_show") {
    show_boards(subject);
  } else if (name == "web_show" && is_web_address(subject)) {
    open_page_(subject);
  }
  return std::nullopt;
}

void native_side::buy(const std::string& product_id) {
  // Taken before the product is looked up, so an unknown product uses the answer up as well.
  const answer manner = take_next_answer();
  const product* offered = find_product(product_id);
  if (!offered || fails(manner)) return report(STORE_STATUS, {failure_level(manner)}, manner);

  // The lambda runs long after this call: it copies the id, and `offered` points into the constant
  // catalogue.
  show(std::make_shared<store_sheet>(offered->name, offered->is_bought_once), [=, this](bool is_bought) {
    // Only goods bought once are recorded, and before the "ok" goes out, so that `restore` can
    // find whatever was reported as bought. A refused save turns the purchase into a failure.
    if (is_bought && offered->is_bought_once) {
      ledger kept = ledger::load();
      kept.owned_goods.insert(product_id);
      if (!kept.save()) return report(STORE_STATUS, {failure_level(answer::failure)}, manner);
    }
    report(STORE_STATUS, {is_bought ? "ok|" + product_id : "fail|canceled"}, manner);
  });
}

void native_side::restore() {
  const answer manner = take_next_answer();
  std::vector<std::string> levels;
  // Each owned good gets a status of its own, such as "ok|candy" and "ok|goldtrap"; with none
  // there is a single "fail|restore".
  for (const std::string& product_id : ledger::load().owned_goods) levels.push_back("ok|" + product_id);
  if (levels.empty() || fails(manner)) levels = {"fail|restore"};
  report(STORE_STATUS, std::move(levels), manner);
}

void native_side::show_rewarded_video() {
  const answer manner = take_next_answer();
  if (fails(manner)) return report(VIDEO_STATUS, {failure_level(manner)}, manner);

  play_video(true, [this, manner](bool is_watched) {
    // For an answer in the background the game stays covered, and the second timer of `report`
    // uncovers it. Uncovering here would let it run before its status comes.
    if (manner != answer::in_background) runtime::current().set_covered(false);
    report(VIDEO_STATUS, {is_watched ? "ok" : "fail|canceled"}, manner);
  });
}

void native_side::play_video(bool is_rewarded, std::function<void(bool)> on_closed) {
  show(std::make_shared<video_sheet>(is_rewarded), std::move(on_closed));
  // In a later turn, so that the game is not stopped in the middle of its own call.
  keep(timers_, delay(0, [video = open_sheet_] {
         // The video may have been closed before this timer runs. Its ending has then already
         // uncovered the game, and covering it now would leave it stopped.
         if (const auto playing = video.lock(); playing && playing->parent()) runtime::current().set_covered(true);
       }));
}

void native_side::submit(const std::string& board_id, double value) {
  ledger kept = ledger::load();
  // A new board starts at 0, so a first value counts only above that. Lower or equal values cause
  // no write.
  if (double& best = kept.boards[board_id]; value > best) {
    best = value;
    kept.save();
  }
}

void native_side::show_boards(const std::string& asked_id) {
  best_values boards = ledger::load().boards;
  // Gives the asked board a 0 when it has no value yet; this is for the sheet only and is not
  // saved.
  boards.try_emplace(asked_id, 0);
  show(std::make_shared<leaderboard_sheet>(boards, asked_id));
}

void native_side::show(const std::shared_ptr<sheet>& shown, std::function<void(bool)> on_closed) {
  // The earlier sheet ends as cancelled before the new one opens, so its listener uncovers the
  // game ahead of a new video's timer.
  if (const auto earlier = std::exchange(open_sheet_, shown).lock()) earlier->close(false);
  shown->open(std::move(on_closed));
}

// `code` is kept as a bare pointer until the timer runs, so pass a constant. In the background
// case the cover and the statuses come in the same turn, and the game returns after
// `BACKGROUND_MS`.
void native_side::report(const char* code, std::vector<std::string> levels, answer manner) {
  const bool is_in_background = manner == answer::in_background;
  keep(timers_, delay(0, [=, this] {
         if (is_in_background) runtime::current().set_covered(true);
         for (const std::string& level : levels) status.emit(code, level);
       }));
  if (is_in_background) keep(timers_, delay(BACKGROUND_MS, [] { runtime::current().set_covered(false); }));
}

}  // namespace qm::stand_in
