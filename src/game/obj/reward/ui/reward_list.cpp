#include "game/obj/reward/ui/reward_list.hpp"

#include "engine/runtime/numbers.hpp"
#include "engine/runtime/timers.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/obj/monster/data/monster_enum.hpp"
#include "game/stages/game/game_data.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"

namespace qm::obj {
namespace {

using namespace logic::reward::reward_enum;
using logic::user::user_data;

constexpr std::pair<reward_type, int> POOL_SIZES[] = {{TYPE_GOLD, 50}, {TYPE_RUBY, 5}, {TYPE_KEY, 5}};
constexpr double BOSS_DROP_DELAY_MS = 10;
/// The HUD follows the wallet after this many drops, and after the last.
constexpr int DROPS_PER_REFRESH = 10;
/// A gold box that pays more kills than this makes its coins larger and not more.
constexpr double MAX_GOLD_BOX_COIN_FACTOR = 3;

/// In the intro the first two kills pay for exactly the purchase that the tutorial asks for next.
std::optional<double> tutorial_gold(int wave) {
  if (!tutorial_manager::getInstance().is_playing(tutorial_enum::TYPE_INTRO) || wave > 2) return std::nullopt;
  const auto& prices = logic::levelup::levelup_manager::getInstance();
  return wave == 1 ? prices.calc_cost(2, 0) : prices.calc_cost(1, 1);
}

}  // namespace

reward_list::reward_list(std::function<point(int type)> counter_position)
    : counter_position_(std::move(counter_position)) {
  touchable = false;
  for (const auto& [type, size] : POOL_SIZES) {
    for (int i = 0; i < size; ++i) pool_.push_back(add<reward_goods>(type));
  }
}

void reward_list::make_using_game_data(const kill& done, const stages::game::game_data& run) {
  if (done.is_boss) {
    boss_drops_ = delay(BOSS_DROP_DELAY_MS, [this, done, run] {
      make_items(run.is_special_boss_stage() ? TYPE_RUBY : TYPE_KEY, run.boss_reward_count(), run.boss_reward_value(),
                 done.place);
    });
  } else if (const auto gold = tutorial_gold(run.wave_phase)) {
    make_reward_gold(done.place, 1, *gold);
  } else if (done.monster_index == monster::data::monster_enum::INDEX_GOLD_BOX) {
    const double kills = logic::config_data::values().gold_box_value_offset;
    const double coin_factor = std::min(kills, MAX_GOLD_BOX_COIN_FACTOR);
    const double value = kills > coin_factor ? run.gold_value() * kills / coin_factor : run.gold_value();
    make_reward_gold(done.place, to_int32(run.gold_count() * coin_factor), value);
  } else {
    make_reward_gold(done.place, run.gold_count(), run.gold_value());
  }
}

void reward_list::make_reward_gold(point from, int count, double value) { make_items(TYPE_GOLD, count, value, from); }

void reward_list::make_touch_obj_reward(int type, double value, point from) {
  if (type == TYPE_GOLD) make_reward_gold(from, 1, value);
  if (type == TYPE_KEY || type == TYPE_RUBY) make_items(type, to_int32(std::ceil(value)), 1, from);
}

void reward_list::make_items(int type, int count, double value, point from) {
  for (int i = 0; i < count; ++i) {
    was_made_[type] = true;
    const auto is_free = [&](const auto& drop) { return drop->type() == type && !drop->is_in_flight(); };
    if (const auto drop = std::find_if(pool_.begin(), pool_.end(), is_free); drop != pool_.end()) {
      (*drop)->move_to(
          from, [this, type] { return counter_position_(type); }, [this, type, value] { credit(type, value); });
    } else {
      credit(type, value);
    }
  }
}

void reward_list::credit(int type, double value) {
  user_data& user = user_data::getInstance();
  if (type == TYPE_GOLD) user.add_gold(value, false);
  if (type == TYPE_KEY) user.add_key(value, false);
  if (type == TYPE_RUBY) user.add_ruby(value, false);

  const bool was_last = count_in_flight() == 0;
  if (++credited_count_ < DROPS_PER_REFRESH && !was_last) return;
  dispatch_refresh();
  credited_count_ = 0;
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

void reward_list::reset() {
  for (const auto& drop : pool_) drop->hide();
  was_made_ = {};
  credited_count_ = 0;
  boss_drops_.cancel();
}

}  // namespace qm::obj
