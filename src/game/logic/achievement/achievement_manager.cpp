/*
 * Spreads a player's action over the table rows of its kind, then saves and announces the change.
 * `feed` holds the shared loop, and the two public setters differ only in the update they pass it.
 * Claiming checks the goal, pays, and marks the record, in that order.
 */
#include "game/logic/achievement/achievement_manager.hpp"

#include "game/logic/achievement/data/local_data.hpp"
#include "game/logic/achievement/data/save_data.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/sound/sound_manager.hpp"

namespace qm::logic::achievement {

namespace {

achievement_info_manager& progress() { return achievement_info_manager::getInstance(); }

}  // namespace

void achievement_manager::add_value(int target_type, double delta) {
  feed(target_type, [&](int index) { return progress().add_value(index, delta); });
}

void achievement_manager::set_value(int target_type, double value, bool need_surpass) {
  feed(target_type, [&](int index) { return progress().set_value(index, value, need_surpass); });
}

void achievement_manager::feed(int target_type, const std::function<bool(int index)>& update) {
  const auto& rows = data::local_data::getInstance().data();
  if (rows.empty()) return;

  bool did_change = false;
  bool did_reach_goal = false;
  for (const data::achievement_data& row : rows) {
    if (row.target_type != target_type) continue;
    const bool was_claimable = is_enable_get(row.index);
    // `|=` always runs the update; a short-circuiting `||` would skip the remaining rows after the
    // first change.
    did_change |= update(row.index);
    // True only on the step across the goal: with a target of 100, going from 99 to 100 counts,
    // but 100 to 101 does not.
    did_reach_goal |= !was_claimable && is_enable_get(row.index);
  }
  data::save_data::getInstance().save(did_reach_goal);
  if (did_change) dispatch_refresh(ALL_ROWS);
}

bool achievement_manager::is_enable_get(int index) const { return progress().is_enable_get(index); }

bool achievement_manager::take_reward(int index) {
  const data::achievement_data* row = data::local_data::getInstance().get_data_using_index(index);
  if (!row || !is_enable_get(index)) return false;

  auto& player = user::user_data::getInstance();
  switch (row->reward_type) {
    case achievement_enum::REWARD_GOLD: player.set_gold(player.gold() + row->reward_count); break;
    case achievement_enum::REWARD_RUBY: player.set_ruby(player.ruby() + row->reward_count); break;
    // An unknown reward leaves before the record is marked, so nothing is lost.
    default: return false;
  }
  // From here `is_enable_get` is false, which stops a second payment.
  progress().set_did_get(index);
  data::save_data::getInstance().save(true);
  sound_manager::getInstance().play_effect(sound_enum::SOUND_ITEM_USE);
  return true;
}

}  // namespace qm::logic::achievement
