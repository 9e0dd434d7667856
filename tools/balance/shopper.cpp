/*
 * Ranks purchases by the strength they add for their price and makes them through the game's own
 * managers, so each one changes the state that the next ranking reads. For gold, offers_ holds the
 * possible levels of every mercenary, and choose() scans it for the shortest wait. advise()
 * rebuilds that cache, while spend_gold() keeps it between calls and renews one entry after each
 * purchase, so a change made elsewhere has to be followed by look_again(). Keys and gems share one
 * greedy loop, which is given a gain function and a balance to draw on.
 */
#include "balance/shopper.hpp"

#include <algorithm>
#include <limits>

#include "balance/rules.hpp"
#include "game/logic/buff/buff_manager.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/stage_data/battle_pay.hpp"

namespace qm::balance {
namespace {

using namespace logic;
using levelup::levelup_enum::HERO_INDEX;

auto& hiring() { return levelup::levelup_manager::getInstance(); }
auto& roster() { return levelup::data::local_data::getInstance(); }

/// What one point of tap damage, and one of DPS, comes to in a second of play.
double worth_of_tap_damage() { return TAPS_PER_SECOND * critical_factor(); }
// DPS counts once for itself and again through taps, which gain TYPE_4 percent of it. With tap
// damage worth 6 and TYPE_4 at 10, a point of DPS is worth 1 + 6 * 10 / 100 = 1.6.
double worth_of_dps() { return 1 + worth_of_tap_damage() * buffs().get_effect_value(buff::buff_enum::TYPE_4) / 100; }

/// The share by which one more percent of a buff makes the player stronger. Gold counts like damage, which it buys.
double buff_gain_per_percent(int index) {
  using namespace buff::buff_enum;
  const auto& config = config_data::values();
  const double value = buffs().get_effect_value(index);
  const double from_taps = worth_of_tap_damage() * wallet().touch_damage();
  const double tap_share = from_taps / (from_taps + wallet().dps());
  const double box_bonus = logic::stage_data::battle_pay::gold_box_kills() - 1;
  const double box_chance = battle_rules::gold_box_probability();
  switch (index) {
    case TYPE_1: return tap_share * (battle_rules::critical_damage(1) - 1) / critical_factor() / 100;
    case TYPE_2:
      // Average pay is 1 + box_chance * box_bonus, and this is its growth over its present value.
      // A chance that has reached 1 cannot grow, so the buff gains nothing more.
      return box_chance >= 1 ? 0 : config.gold_box_probability * box_bonus / (1 + box_chance * box_bonus) / 100;
    case TYPE_3: return 0.5 / (100 + value);  // it helps against the big bosses alone
    case TYPE_4: return worth_of_tap_damage() / worth_of_dps() / 100;
    // Just the part of tap damage that critical hits add can grow here. At a critical factor of
    // 1.5 that is 1 - 1 / 1.5, a third of it.
    default: return tap_share * (1 - 1 / critical_factor()) / (100 + value);
  }
}

double item_gain_per_percent(int index) {
  using namespace item::item_enum;
  // The cloak and the hat only bear on the skills.
  const double weight = index == TYPE_CLOAK || index == TYPE_HAT ? 0.25 : 1;
  // The bag's percentage adds to the company's own gold bonus, so a large bonus there makes one
  // more percent of the bag worth less.
  const double beside = index == TYPE_BAG ? company().get_total_gold_add_value() : 0;
  return weight / (100 + beside + items().get_effect_value(index));
}

/// Buys levels of buffs or items until the best one for its price is too dear.
template <class Shop, class Owned>
void buy_upgrades(Shop& shop, const Owned& owned, std::initializer_list<int> indexes, double (*gain_per_percent)(int),
                  double (user::user_data::*balance)() const) {
  const auto price = [&](int index) { return shop.calc_cost(index, owned.get_lv(index) + 1); };
  // A negative calc_buff gives no merit, which takes that index out of the running.
  const auto merit = [&](int index) {
    const double next = shop.calc_buff(index, owned.get_lv(index) + 1);
    return next < 0 ? 0 : (next - owned.get_effect_value(index)) * gain_per_percent(index) / price(index);
  };
  // Merits are worked out afresh each round, since a purchase moves both levels and prices. When
  // the best one is too dear the loop ends, even if a lesser one is affordable, so the money is
  // saved for it.
  for (;;) {
    const int best = *std::ranges::max_element(indexes, {}, merit);
    if (merit(best) <= 0 || price(best) > (wallet().*balance)()) return;
    shop.buy_level(best);
    // The buff gains read touch damage and DPS from the wallet, so these must be current before
    // the next round.
    wallet().refresh_damage();
  }
}

}  // namespace

/// The next level, and the levels up to each of the next few milestones.
std::vector<shopper::offer> shopper::offers_for(int index) {
  constexpr int MILESTONES_IN_SIGHT = 2;
  const auto& row = *roster().get_data_using_index(index);
  const int level = company().get_lv(index);
  // A mercenary not yet hired starts from 0, so its first level is credited with its whole damage.
  const double damage = level == 0 ? 0 : hiring().calc_damage(row.buff_type, level, index);

  std::vector<offer> offers;
  const auto add = [&](int target) {
    if (target > levelup::levelup_enum::MAX_LEVEL) return;
    const int gold_percent =
        hiring().calc_passive_gold_add(index, target) - hiring().calc_passive_gold_add(index, level);
    offers.push_back({hiring().calc_cost_total(index, level + 1, target),
                      hiring().calc_damage(row.buff_type, target, index) - damage, static_cast<double>(gold_percent)});
  };
  // The next level has to come first, because spend_gold() takes front() as the price of one
  // level.
  add(level + 1);
  for (int ahead = 1; ahead <= MILESTONES_IN_SIGHT; ++ahead) {
    const auto* milestone = row.get_passive_buff_data(row.get_last_complete_passive_buff_index(level) + ahead);
    if (milestone) add(milestone->lv);
  }
  return offers;
}

int shopper::choose() const {
  const double per_tap = worth_of_tap_damage();
  // Carries whatever raises the wallet's DPS above the company's over to new damage: 300 against
  // 200 scales it by 1.5. Without any DPS yet the factor is 1.
  const double per_dps =
      worth_of_dps() * (company().get_total_dps() > 0 ? wallet().dps() / company().get_total_dps() : 1);
  const double strength = per_tap * company().get_total_touch_damage() + per_dps * company().get_total_dps();
  const double gold_percent =
      100 + company().get_total_gold_add_value() + items().get_effect_value(item::item_enum::TYPE_BAG);

  // The hero stands if no offer has a finite wait, as when the lists are empty or nothing brings a
  // gain.
  int best = HERO_INDEX;
  double shortest = std::numeric_limits<double>::infinity();
  for (int index = 0; index < std::ssize(offers_); ++index) {
    for (const offer& each : offers_[index]) {
      const double gain =
          each.damage * (index == HERO_INDEX ? per_tap : per_dps) / strength + each.gold_percent / gold_percent;
      // The wait to afford it plus the wait for it to pay for itself, both in gold at today's income.
      const double wait = each.price + each.price / gain;
      // A price of 500 with gain 1 waits 1000 and beats a price of 100 with gain 0.1, which waits
      // 1100.
      if (wait < shortest) shortest = wait, best = index;
    }
  }
  return best;
}

int shopper::advise() {
  offers_.clear();
  for (int index = 0; index < roster().data_length(); ++index) offers_.push_back(offers_for(index));
  return choose();
}

int shopper::spend_gold() {
  if (offers_.empty()) wanted_ = advise();
  int bought = 0;
  // Levels are bought singly, so the next level's price decides even when a milestone made this
  // mercenary the best.
  for (; !offers_[wanted_].empty() && offers_[wanted_].front().price <= wallet().gold(); ++bought) {
    hiring().buy_level(wanted_);
    hiring().set_last_item_index(std::max(hiring().last_item_index(), wanted_));
    // The other entries are kept, but choose() weighs them all again against the new strength.
    offers_[wanted_] = offers_for(wanted_);
    wanted_ = choose();
  }
  return bought;
}

void shopper::spend_keys() {
  using namespace buff::buff_enum;
  buy_upgrades(buff::buff_manager::getInstance(), buffs(), {TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5},
               buff_gain_per_percent, &user::user_data::key);
}

void shopper::spend_gems() {
  using namespace item::item_enum;
  buy_upgrades(item::item_manager::getInstance(), items(), {TYPE_3, TYPE_4, TYPE_BAG, TYPE_CLOAK, TYPE_HAT},
               item_gain_per_percent, &user::user_data::ruby);
}

}  // namespace qm::balance
