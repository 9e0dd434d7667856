/*
 * Simulates a greedy player on top of the game's own managers and records the journey. `travel`
 * strings lives together until the ending or the hopeless limit, and a life clears stages until
 * patience runs out and the player resurrects. Fights and pauses all hand their time to `pass`,
 * the one place where the clock, skills, items, flies, videos and nights advance. Most of the
 * state sits in the game's singletons, so a `new_game` must exist first and journeys have to run
 * one after another.
 */
#include "balance/player.hpp"

#include <algorithm>
#include <limits>

#include "balance/battle.hpp"
#include "balance/new_game.hpp"
#include "balance/rules.hpp"
#include "balance/shopper.hpp"
#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/achievement/data/local_data.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/rebirth/rebirth_manager.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/skill/skill_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/obj/monster/data/monster_manager.hpp"

namespace qm::balance {
namespace {

using namespace logic;
using namespace skill::skill_enum;
using util::util_time::HOUR;
using util::util_time::MIN;

constexpr double NEVER = std::numeric_limits<double>::infinity();
constexpr double EARLY_SECONDS = 5 * MIN;
constexpr double NIGHT_SECONDS = 8 * HOUR;
constexpr double HOPELESS_SECONDS = 300 * HOUR;
constexpr std::size_t STAGES_OF_PATIENCE = 5;
constexpr skill_index BURST_SKILLS[] = {TYPE_BUFF_UP, TYPE_POWER_TOUCH, TYPE_HIGH_TOUCH};

auto& road() { return stage_data::stage_data_manager::getInstance(); }
auto& skills() { return skill::skill_info_manager::getInstance(); }
auto& achievements() { return achievement::achievement_manager::getInstance(); }
int stage() { return road().current_stage(); }
int boss_wave() { return config_data::values().wave_per_stage; }

double hp_of(int wave, int monster) {
  return obj::monster::data::monster_manager::getInstance().calc_wave_hp(stage(), wave, monster);
}

double tap_hit() {
  return wallet().touch_damage() * (skills().is_using(TYPE_HIGH_TOUCH) ? critical_factor(1) : critical_factor());
}
double dps_hit() { return wallet().dps() * (items().is_using(item::item_enum::TYPE_2) ? critical_factor() : 1); }

bool is_ready(skill_index index) {
  // Ready means that the remaining cooldown is below zero; at exactly zero the skill still waits.
  return skill::skill_manager::getInstance().has_enough_rebirth_count(index) &&
         skills().get_cooltime_remain_time(index) < 0;
}

void use_if_ready(skill_index index) {
  if (is_ready(index)) skill::skill_manager::getInstance().use_skill(index);
}

void watch_videos() {
  reward::reward_manager::getInstance().show_ad_complete(game_enum::AD_TYPE_UNITY_ADS);
  item::item_manager::getInstance().use_item(item::item_enum::TYPE_1);
  item::item_manager::getInstance().use_item(item::item_enum::TYPE_2);
}

/// Something that the player does at a fixed interval of play; never, for an interval of 0.
struct routine {
  double interval = 0;
  double waited = 0;

  bool is_due_after(double seconds) {
    waited += seconds;
    if (interval <= 0 || waited < interval) return false;
    // Carries the excess over instead of starting from 0, so the rhythm does not drift: with an
    // interval of 1800, 1799.5 plus 1 is due and leaves 0.5.
    waited -= interval;
    return true;
  }
};

/// Stands in for the battle field: it fights second by second, with critical hits at their average.
class player {
 public:
  // The tables must be loaded by now, since `flies_` takes its interval from them.
  player(new_game& game, const habits& way) : game_(game), way_(way) { wallet().add_ruby(way.bought_gems, false); }

  journey travel() {
    while (!road().did_clear_final_stage() && seconds_ < HOPELESS_SECONDS) live();
    journey_.reached_ending = road().did_clear_final_stage();
    // With 60 purchases in those 300 seconds this is 5.
    journey_.seconds_between_early_purchases = EARLY_SECONDS / early_purchases_;
    return journey_;
  }

 private:
  void live() {
    life& now = journey_.lives.emplace_back();
    while (!road().did_clear_final_stage()) {
      // Noted before the stage is fought, so `arrivals` is never empty when `is_out_of_patience`
      // looks at it, and its size is the stage reached.
      now.arrivals.push_back(seconds_ / HOUR);
      collect_and_upgrade();
      if (!clear_stage()) break;
    }
    now.end = seconds_ / HOUR;
    now.hired = company().total_count();
    // The ending needs no resurrection, so the last life keeps 0 earned keys.
    if (road().did_clear_final_stage()) return;

    // The keys depend on the stage reached, so they are worked out before `rebirth`.
    now.keys_earned = rebirth::rebirth_manager::getInstance().calc_earn_key(stage());
    rebirth::rebirth_manager::getInstance().rebirth();
    shopper_.look_again();
  }

  void collect_and_upgrade() {
    for (const auto& row : achievement::data::local_data::getInstance().data()) {
      if (achievements().is_enable_get(row.index))
        journey_.achievements_claimed += achievements().take_reward(row.index);
    }
    shopper_.spend_keys();
    if (way_.spends_gems) shopper_.spend_gems();
  }

  /// False when the player's patience ran out.
  bool clear_stage() {
    for (int wave = 1; wave < boss_wave(); ++wave) {
      if (!beat_wave(wave)) return false;
    }
    const int boss = battle_.monster_of(boss_wave());
    const bool is_big = battle_rules::is_special_boss_stage(stage());
    // An ordinary boss has no time limit, so only lost patience ends that fight. A lost big boss
    // does not end the life by itself, as `beat_big_boss` keeps trying.
    if (!(is_big ? beat_big_boss(boss) : fight(hp_of(boss_wave(), boss)).has_value())) return false;

    // The kill and the dragon heart are settled before `road().clear_stage()`, because `stage()`
    // must still name the stage just beaten.
    battle_.take_kill(boss_wave(), boss);
    if (const auto taker = levelup::levelup_manager::getInstance().find_dragon_heart_taker(stage())) {
      company().take_dragon_heart(*taker);
      shopper_.look_again();
    }
    pass(SECONDS_BETWEEN_STAGES);
    road().clear_stage();
    return true;
  }

  bool beat_wave(int wave) {
    const int monster = battle_.monster_of(wave);
    const auto took = fight(hp_of(wave, monster));
    if (!took) return false;

    battle_.take_kill(wave, monster);
    // The offline rate follows the latest kill, so a slower fight changes what the next night
    // pays.
    game::save_data::getInstance().set_bonus_gold(battle_rules::offline_gold_rate(stage(), *took));
    const int bought = shopper_.spend_gold();
    if (seconds_ <= EARLY_SECONDS) early_purchases_ += bought;
    if (way_.uses_skills) use_if_ready(TYPE_POWER_UP);
    return true;
  }

  /// After a defeat the player goes through the ordinary waves again until another try looks promising.
  bool beat_big_boss(int boss) {
    const double hp = hp_of(boss_wave(), boss);
    const auto is_in_reach = [&] {
      // Damage per second times the limit: 100 from the company and five taps of 20 make 200 a
      // second, so 30 seconds reach 6000 hit points.
      return (dps_hit() + TAPS_PER_SECOND * tap_hit()) * battle_rules::time_limit(stage()) >= hp;
    };
    for (int wave = 0;;) {
      // Burst skills are held back while the boss can be beaten without them.
      if (way_.uses_skills && !is_in_reach()) std::ranges::for_each(BURST_SKILLS, use_if_ready);
      // A defeat through lost patience also falls through to the loop below, where `beat_wave`
      // fails at its first check and ends the life.
      if (fight(hp, battle_rules::time_limit(stage()))) return true;
      do {
        // `wave` runs on across tries, so the waves take turns: with five waves a stage it gives
        // 1, 2, 3, 4, 1 and never the boss. This needs at least two waves a stage.
        if (!beat_wave(wave++ % (boss_wave() - 1) + 1)) return false;
      } while (!is_in_reach() && !(way_.uses_skills && std::ranges::any_of(BURST_SKILLS, is_ready)));
    }
  }

  /// The seconds that the kill took; nothing when the time or the player's patience ran out.
  std::optional<double> fight(double hp, double time_limit = NEVER) {
    double took = 0;
    while (hp > 0) {
      // Checked only while the monster lives, so a kill in the very last second still counts.
      if (took >= time_limit || is_out_of_patience()) break;
      hp -= dps_hit();
      // One turn is at most a second: the company's whole second of damage lands first, then just
      // enough taps for the rest. With 250 hit points, 100 from the company and 40 a tap, 150
      // remain, four taps finish it, and the turn takes 0.8 s.
      const double taps = std::clamp(std::ceil(hp / tap_hit()), 0.0, TAPS_PER_SECOND);
      // A kill without taps still costs one frame.
      const double seconds = std::max(taps / TAPS_PER_SECOND, 1 / FRAME_RATE);
      hp -= taps * tap_hit();
      took += seconds;
      pass(seconds);
    }
    // Counts taps by time, not by need: the player keeps tapping through the whole fight, won or
    // lost.
    battle_.count_taps(std::round(took * TAPS_PER_SECOND));
    // Passes after a defeat too, and is left out of the returned time.
    pass(SECONDS_BETWEEN_FIGHTS);
    return hp > 0 ? std::nullopt : std::optional(took);
  }

  bool is_out_of_patience() const {
    if (seconds_ >= HOPELESS_SECONDS) return true;
    const std::vector<double>& arrivals = journey_.lives.back().arrivals;
    // The arrival at the fifth stage from the end, or the first one in a shorter life: 12 arrivals
    // give index 7, three give index 0. Arrivals are in hours, hence the factor.
    const double since = arrivals[arrivals.size() - std::min(arrivals.size(), STAGES_OF_PATIENCE)] * HOUR;
    return seconds_ - since > way_.patience_minutes * MIN &&
           rebirth::rebirth_manager::getInstance().calc_earn_key(stage()) > 0;
  }

  void pass(double seconds) {
    seconds_ += seconds;
    items().update(seconds);
    skills().update(seconds);
    // The draw is made only when a fly is due.
    if (flies_.is_due_after(seconds) && random_unit() <= config_data::values().mouse_appear_ratio) battle_.take_catch();
    if (videos_.is_due_after(seconds)) watch_videos();
    if (nights_.is_due_after(seconds)) {
      // The night is not added to `seconds_`, which counts hours of play. Skills and items are
      // refreshed after the jump, and then the offline gold is spent.
      game_.stay_away(NIGHT_SECONDS);
      skills().refresh();
      items().refresh();
      shopper_.spend_gold();
    }
  }

  new_game& game_;
  // Only referred to, so the habits must outlive the player. The routines below read it when they
  // are initialised and have to stay after it.
  const habits& way_;
  shopper shopper_;
  battle battle_{[] { return random_unit(); }};
  routine flies_{config_data::values().mouse_appear_cooltime};
  routine videos_{way_.minutes_between_videos * MIN};
  routine nights_{way_.hours_between_nights * HOUR};
  double seconds_ = 0;
  int early_purchases_ = 0;
  journey journey_;
};

}  // namespace

double journey::hours_to(int stage) const {
  for (const life& each : lives) {
    // Lives are in order, so the first one that got this far holds the earliest arrival. Stages
    // count from 1.
    if (each.last_stage() >= stage) return each.arrivals[stage - 1];
  }
  return NEVER;
}

journey play(const std::filesystem::path& package, const habits& way, std::uint64_t seed) {
  new_game game(package, seed);
  return player(game, way).travel();
}

}  // namespace qm::balance
