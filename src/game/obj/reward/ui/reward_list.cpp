/*
 * Pays out a kill's reward through a fixed pool of drops. Each piece flies as its own drop and its
 * value reaches the user data on arrival, so the wallet trails the kill. The HUD events are
 * bundled: was_made_ notes which types are due and credited_count_ how many pieces have come in
 * since the last refresh.
 */
#include "game/obj/reward/ui/reward_list.hpp"

#include "engine/runtime/timers.hpp"
#include "game/logic/user/user_data.hpp"

namespace qm::obj {
namespace {

using namespace logic::reward::reward_enum;
using logic::user::user_data;

constexpr std::pair<reward_type, int> POOL_SIZES[] = {{TYPE_GOLD, 50}, {TYPE_RUBY, 5}, {TYPE_KEY, 5}};
constexpr double BOSS_DROP_DELAY_MS = 10;
/// The HUD follows the wallet after this many drops, and after the last.
constexpr int DROPS_PER_REFRESH = 10;

}  // namespace

reward_list::reward_list(std::function<point(int type)> counter_position)
    : counter_position_(std::move(counter_position)) {
  touchable = false;
  for (const auto& [type, size] : POOL_SIZES) {
    for (int i = 0; i < size; ++i) pool_.push_back(add<reward_goods>(type));
  }
}

void reward_list::drop(const pay& paid, point from) { make_items(paid.type, paid.pieces, paid.piece_value(), from); }

void reward_list::drop_after_boss(const pay& paid, point from) {
  // The pay and the place are captured by value, since the timer fires after this call has
  // returned.
  boss_drops_ = delay(BOSS_DROP_DELAY_MS, [this, paid, from] { drop(paid, from); });
}

void reward_list::make_items(int type, int count, double value, point from) {
  for (int i = 0; i < count; ++i) {
    // Set before any credit, because a piece credited at once may trigger the refresh that reads
    // it.
    was_made_[type] = true;
    const auto is_free = [&](const auto& drop) { return drop->type() == type && !drop->is_in_flight(); };
    if (const auto drop = std::find_if(pool_.begin(), pool_.end(), is_free); drop != pool_.end()) {
      (*drop)->move_to(
          from, [this, type] { return counter_position_(type); }, [this, type, value] { credit(type, value); });
    } else {
      // With no free drop of its type, a piece is paid at once without a flight, so a small pool
      // never costs the player anything.
      credit(type, value);
    }
  }
}

void reward_list::credit(int type, double value) {
  user_data::getInstance().add_reward(type, value, false);

  // The landing drop has already hidden itself, so 0 means that nothing else is on its way.
  const bool was_last = count_in_flight() == 0;
  // For 23 pieces in flight, the HUD refreshes after the 10th, the 20th and the 23rd.
  if (++credited_count_ < DROPS_PER_REFRESH && !was_last) return;
  dispatch_refresh();
  credited_count_ = 0;
  // Kept until the last piece is in, because types still in flight need a later refresh.
  if (was_last) was_made_ = {};
}

void reward_list::dispatch_refresh() const {
  user_data& user = user_data::getInstance();
  if (was_made_[TYPE_GOLD]) {
    user.dispatch_event(user_data::EVENT_REFRESH_GOLD);
    user.dispatch_event(user_data::EVENT_REFRESH_PLAY_LOG);
  }
  if (was_made_[TYPE_KEY]) user.dispatch_event(user_data::EVENT_REFRESH_KEY);
  if (was_made_[TYPE_RUBY]) user.dispatch_event(user_data::EVENT_REFRESH_RUBY);
}

int reward_list::count_in_flight() const {
  return static_cast<int>(
      std::count_if(pool_.begin(), pool_.end(), [](const auto& drop) { return drop->is_in_flight(); }));
}

// Pays everything in flight at once, through the same credit path as a normal arrival.
void reward_list::land() {
  for (const auto& drop : pool_) drop->land();
}

// Drops in flight are discarded unpaid, as is a boss drop still waiting; to have the flying ones
// paid, call land first.
void reward_list::reset() {
  for (const auto& drop : pool_) drop->hide();
  was_made_ = {};
  credited_count_ = 0;
  boss_drops_.cancel();
}

}  // namespace qm::obj
