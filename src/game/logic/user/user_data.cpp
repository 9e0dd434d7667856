/*
 * Carries out the changes to the player's account and recomputes the two damage totals from
 * level-ups, items, skills and buffs. A wallet change sets the balance, then asks the slot to
 * save, then sends its events, so listeners read the new value. save and load turn account_ into a
 * JSON record and back; the damage totals stay outside it and need a refresh after a load or
 * reset. Costs pass can_pay, which tolerates rounding errors, before sub_cost takes them through
 * the same setters.
 */
#include "game/logic/user/user_data.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/buff/buff_info_manager.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/reward/reward_enum.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/logic/skill/data/local_data.hpp"
#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/user/save_data.hpp"
#include "game/logic/util/split.hpp"

namespace qm::logic::user {

namespace {

using namespace achievement::achievement_enum;
using namespace skill::skill_enum;

// save and load share these keys, so changing one would make load miss that value in games already
// saved.
constexpr char KEY_GOLD[] = "g";
constexpr char KEY_RUBY[] = "r";
constexpr char KEY_KEY[] = "k";
constexpr char KEY_BEST_DISTANCE[] = "b_d";
constexpr char KEY_REBIRTH_COUNT[] = "r_c";
constexpr char KEY_MONSTER_TOTAL_KILL_COUNT[] = "m_k";
constexpr char KEY_DRAGON_TOTAL_KILL_COUNT[] = "d_k";
constexpr char KEY_GOLD_TOTAL[] = "g_t";
constexpr char KEY_LEVELUP_TOTAL_COUNT[] = "l_t";
constexpr char KEY_HAS_GOLD_TRAP[] = "h_gt";
constexpr char KEY_HAS_CANDY[] = "h_c";

/// A coin is worth a fraction of its kill's gold, and the rounding errors of adding coins up stay in the balance, some
/// thousands of units in the last place after a long game. A balance short of a price by less than this share of it
/// reads as the price, and pays it.
constexpr double ROUNDING_ALLOWANCE = 1e-9;

/// Leaves a loaded count room to grow without overflowing.
constexpr int MAX_LOADED_COUNT = 1'000'000'000;
constexpr bool FORCED = true;

// set_ruby, set_key and the one-time purchases force the save; gold, drops, statistics and reset
// do not.
void save_slot(bool force = false) { save_data::getInstance().save(force); }

void report_gold(double gold) {
  achievement::achievement_manager::getInstance().set_value(TARGET_MY_GOLD, gold, false);
}

// Returns the damage unchanged unless the skill is running; 200 damage with a skill of 50 percent
// becomes 300.
double boosted_while_active(double damage, skill_index skill) {
  if (!skill::skill_info_manager::getInstance().is_using(skill)) return damage;
  return util::add_percent(damage, skill::data::local_data::getInstance().get_effect_percent(skill));
}

bool buy_once(bool& is_owned, item::item_enum::item_index item) {
  // Sets the flag and tests its old value in one step, so a repeated purchase returns before the
  // save and the refresh. No cost is taken here.
  if (std::exchange(is_owned, true)) return false;
  save_slot(FORCED);
  item::item_manager::getInstance().dispatch_refresh(item);
  return true;
}

}  // namespace

bool user_data::load(util::json_reader record) {
  // Without a record the present account stays untouched.
  if (!record) return false;
  // A negative number loads as 0, and so does NaN, because std::max returns its first argument
  // when the comparison is false.
  const auto amount = [&](const char* key) { return std::max(0.0, record[key].number()); };
  start_over({
      .gold = amount(KEY_GOLD),
      .ruby = amount(KEY_RUBY),
      .key = amount(KEY_KEY),
      .best_distance = record[KEY_BEST_DISTANCE].integer(0, MAX_LOADED_COUNT),
      .rebirth_count = record[KEY_REBIRTH_COUNT].integer(0, MAX_LOADED_COUNT),
      .monster_total_kill_count = amount(KEY_MONSTER_TOTAL_KILL_COUNT),
      .dragon_total_kill_count = amount(KEY_DRAGON_TOTAL_KILL_COUNT),
      .gold_total = amount(KEY_GOLD_TOTAL),
      .levelup_total_count = amount(KEY_LEVELUP_TOTAL_COUNT),
      .has_gold_trap = record[KEY_HAS_GOLD_TRAP].integer() == 1,
      .has_candy = record[KEY_HAS_CANDY].integer() == 1,
  });
  return true;
}

// Owned flags are written as 1 or 0, and load takes only 1 as owned. The damage totals and the
// reserved purchases are not part of the record.
nlohmann::json user_data::save() const {
  return {
      {KEY_GOLD, account_.gold},
      {KEY_RUBY, account_.ruby},
      {KEY_KEY, account_.key},
      {KEY_BEST_DISTANCE, account_.best_distance},
      {KEY_REBIRTH_COUNT, account_.rebirth_count},
      {KEY_MONSTER_TOTAL_KILL_COUNT, account_.monster_total_kill_count},
      {KEY_DRAGON_TOTAL_KILL_COUNT, account_.dragon_total_kill_count},
      {KEY_GOLD_TOTAL, account_.gold_total},
      {KEY_LEVELUP_TOTAL_COUNT, account_.levelup_total_count},
      {KEY_HAS_GOLD_TRAP, account_.has_gold_trap ? 1 : 0},
      {KEY_HAS_CANDY, account_.has_candy ? 1 : 0},
  };
}

void user_data::reset() {
  // An empty initializer gives the defaults of account, so the best distance restarts at 1 and the
  // rest at 0 or false. Reserved purchases lie outside account_ and survive. No event is sent.
  start_over({});
  save_slot();
}

void user_data::start_over(const account& with) {
  account_ = with;
  // Both totals belong to the replaced account's progress, so they drop to 0 until refresh_damage
  // computes them again.
  dps_ = touch_damage_ = 0;
}

// Changes the balance alone, so spending through it leaves the lifetime total as it was.
void user_data::set_gold(double gold) {
  account_.gold = std::max(0.0, gold);
  save_slot();
  report_gold(account_.gold);
  dispatch(EVENT_REFRESH_GOLD);
}

void user_data::set_ruby(double ruby) {
  account_.ruby = std::max(0.0, ruby);
  save_slot(FORCED);
  dispatch(EVENT_REFRESH_RUBY);
}

void user_data::set_key(double key) {
  account_.key = std::max(0.0, key);
  save_slot(FORCED);
  dispatch(EVENT_REFRESH_KEY);
}

void user_data::add_gold(double amount, bool need_dispatch) {
  account_.gold += amount;
  account_.gold_total += amount;
  save_slot();
  report_gold(account_.gold);
  // Holding the events back skips neither the save nor the achievement. The caller then owes
  // listeners both events, since the balance and the lifetime total have changed.
  if (!need_dispatch) return;
  dispatch(EVENT_REFRESH_GOLD);
  dispatch(EVENT_REFRESH_PLAY_LOG);
}

void user_data::add_ruby(double amount, bool need_dispatch) {
  account_.ruby += amount;
  save_slot();
  if (need_dispatch) dispatch(EVENT_REFRESH_RUBY);
}

void user_data::add_key(double amount, bool need_dispatch) {
  account_.key += amount;
  save_slot();
  if (need_dispatch) dispatch(EVENT_REFRESH_KEY);
}

// A type other than these three credits nothing.
void user_data::add_reward(int type, double amount, bool need_dispatch) {
  using namespace reward::reward_enum;
  if (type == TYPE_GOLD) add_gold(amount, need_dispatch);
  if (type == TYPE_KEY) add_key(amount, need_dispatch);
  if (type == TYPE_RUBY) add_ruby(amount, need_dispatch);
}

// Unlike add_gold, this goes through the setters, so an amount of 0 or more sends both the gold
// and the play log event.
void user_data::earn_gold(double amount) {
  set_gold(gold() + amount);
  set_gold_total(gold_total() + amount);
}

// The allowance is added before rounding down, so 18.99999999999 counts as 19 while 18.7 stays 18.
double user_data::spendable(double balance) { return std::floor(balance + balance * ROUNDING_ALLOWANCE); }

bool user_data::can_pay(int pay_type, double cost) const {
  // The allowance grows with the cost: a price of 100 accepts a balance of 99.99999995 but not
  // 99.9.
  const auto covers = [cost](double balance) { return balance >= cost - cost * ROUNDING_ALLOWANCE; };
  switch (pay_type) {
    case shop::shop_enum::PAY_TYPE_GOLD: return covers(gold());
    case shop::shop_enum::PAY_TYPE_RUBY: return covers(ruby());
    case shop::shop_enum::PAY_TYPE_KEY: return covers(key());
    default: return false;
  }
}

bool user_data::sub_cost(int pay_type, double cost) {
  using shop::shop_manager;
  // The setters keep a balance that was a rounding error short of the cost at 0.
  const auto pay = [&](double balance, auto set_balance, auto show_shortage) {
    const bool is_paid = can_pay(pay_type, cost);
    // Either the setter lowers the balance, saves and sends its event, or the popup shows and the
    // balance stays.
    is_paid ? (this->*set_balance)(balance - cost) : (shop_manager::getInstance().*show_shortage)();
    return is_paid;
  };

  // Must come before the payment: any balance covers a negative cost, and subtracting it would
  // raise the balance.
  if (cost < 0) return false;
  switch (pay_type) {
    case shop::shop_enum::PAY_TYPE_GOLD:
      return pay(gold(), &user_data::set_gold, &shop_manager::show_gold_shortage_popup);
    case shop::shop_enum::PAY_TYPE_RUBY:
      return pay(ruby(), &user_data::set_ruby, &shop_manager::show_ruby_shortage_popup);
    case shop::shop_enum::PAY_TYPE_KEY: return pay(key(), &user_data::set_key, &shop_manager::show_key_shortage_popup);
    // An unknown pay type takes nothing and shows no popup.
    default: return false;
  }
}

// The callers pass a reference into account_, so the assignment changes the account itself before
// it is saved.
template <class Number>
void user_data::raise_statistic(Number& statistic, Number value) {
  // An equal value passes, so setting the same number again still saves and sends the event.
  if (value < statistic) return;
  statistic = value;
  save_slot();
  dispatch(EVENT_REFRESH_PLAY_LOG);
}

// Written out instead of using raise_statistic, whose play log event it leaves out; clear_stage
// sends that event afterwards.
void user_data::set_best_distance(int stage) {
  if (stage < account_.best_distance) return;
  account_.best_distance = stage;
  save_slot();
}

void user_data::set_rebirth_count(int count) { raise_statistic(account_.rebirth_count, count); }
void user_data::set_monster_total_kill_count(double count) {
  raise_statistic(account_.monster_total_kill_count, count);
}
void user_data::set_dragon_total_kill_count(double count) { raise_statistic(account_.dragon_total_kill_count, count); }
void user_data::set_gold_total(double gold) { raise_statistic(account_.gold_total, gold); }
void user_data::set_levelup_total_count(double count) { raise_statistic(account_.levelup_total_count, count); }

// Applies the bonuses one after another, so they compound. A total of 100 doubled by the first
// item is 200, 10 percent from the second makes 220, a running skill of 50 percent makes 330, and
// two power-ups of 10 percent each make 396.
void user_data::refresh_dps() {
  const auto& items = item::item_info_manager::getInstance();
  const auto& skills = skill::skill_info_manager::getInstance();

  double dps = levelup::levelup_info_manager::getInstance().get_total_dps();
  // This item's effect is a factor, not a percent, and counts only while the item is in use.
  if (items.is_using(item::item_enum::TYPE_1)) dps *= items.get_effect_value(item::item_enum::TYPE_1);
  dps = util::add_percent(dps, items.get_effect_value(item::item_enum::TYPE_3));
  dps = boosted_while_active(dps, TYPE_BUFF_UP);
  // The two power-up percents are added together before they apply, so they do not compound with
  // each other.
  dps_ = util::add_percent(dps, skills.get_effect_percent(TYPE_POWER_UP) + skills.get_effect_percent(TYPE_POWER_UP2));

  dispatch(EVENT_REFRESH_DPS);
  achievement::achievement_manager::getInstance().set_value(TARGET_TOTAL_DPS, dps_, true);
}

void user_data::refresh_touch_damage() {
  double damage = levelup::levelup_info_manager::getInstance().get_total_touch_damage();
  const double dps_share = buff::buff_info_manager::getInstance().get_effect_value(buff::buff_enum::TYPE_4);
  // Reads the stored dps_, so refresh_dps must have run first or the share is outdated. With
  // damage 10, DPS 250 and a share of 3 percent, 17.5 rounds to 18. A share of 0 or less leaves
  // the damage unrounded.
  if (dps_share > 0) damage = round_half_up(damage + dps_ * dps_share * 0.01);
  // Comes last, so the running skill also boosts the part taken from DPS.
  touch_damage_ = boosted_while_active(damage, TYPE_POWER_TOUCH);
  dispatch(EVENT_REFRESH_TOUCH_DAMAGE);
}

void user_data::refresh_damage() {
  refresh_dps();
  refresh_touch_damage();
}

bool user_data::buy_gold_trap() { return buy_once(account_.has_gold_trap, item::item_enum::TYPE_GOLD_TRAP); }

bool user_data::buy_candy() { return buy_once(account_.has_candy, item::item_enum::TYPE_CANDY); }

void user_data::reserve_purchase(std::string_view product_id) { (reserved_purchase_items_ += '|') += product_id; }

bool user_data::earn_reserved_purchases() {
  // The word "empty" also stands for no reservation.
  if (reserved_purchase_items_.empty() || reserved_purchase_items_ == "empty") return false;
  // The list is emptied before the first id is credited, so a nested call cannot credit the same
  // ids again, and an id reserved meanwhile waits for the next call.
  for (const std::string& product_id : util::split(std::exchange(reserved_purchase_items_, {}), '|')) {
    shop::shop_manager::getInstance().buy_cash_item_complete(product_id);
  }
  return true;
}

}  // namespace qm::logic::user
