#pragma once

#include <string>

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/common_lib/save_data/save_data_abstract.hpp"
#include "game/logic/util/saved_state.hpp"

namespace qm::logic::user {

/// The player's account: the wallet, the two damage totals, the statistics and the one-time purchases. Gems are called
/// `ruby`. Every change is saved at once.
class user_data : public event_dispatcher, public util::saved_state, public singleton<user_data> {
 public:
  static constexpr event<> EVENT_REFRESH_GOLD{"refresh_gold"};
  static constexpr event<> EVENT_REFRESH_RUBY{"refresh_ruby"};
  static constexpr event<> EVENT_REFRESH_KEY{"refresh_key"};
  static constexpr event<> EVENT_REFRESH_TOUCH_DAMAGE{"refresh_touch_damage"};
  static constexpr event<> EVENT_REFRESH_DPS{"refresh_dps"};
  static constexpr event<> EVENT_REFRESH_PLAY_LOG{"refresh_play_log"};

  void dispatch_event(event<> name) { dispatch(name); }

  bool load(util::json_reader record) override;
  nlohmann::json save() const override;
  void reset();

  double gold() const { return account_.gold; }
  double ruby() const { return account_.ruby; }
  double key() const { return account_.key; }
  /// A balance below 0 becomes 0.
  void set_gold(double gold);
  void set_ruby(double ruby);
  void set_key(double key);

  /// For drops, which come in bursts: the caller may keep the events back and send them once for many.
  void add_gold(double amount, bool need_dispatch);
  void add_ruby(double amount, bool need_dispatch);
  void add_key(double amount, bool need_dispatch);
  /// Gold, keys or gems, by their kind of drop.
  void add_reward(int type, double amount, bool need_dispatch);
  /// Raises the balance and the lifetime total.
  void earn_gold(double amount);

  /// Pays in gold, gems or keys, or tells the player what is short. A negative cost is refused without a word.
  bool sub_cost(int pay_type, double cost);
  /// Whether the balance of that pay type pays the cost. Every price that the game compares is compared here.
  bool can_pay(int pay_type, double cost) const;
  /// The whole units that a balance pays for, which is what its counter shows: prices are whole, and a balance of 18.7
  /// that read "19" could not pay 19.
  static double spendable(double balance);

  int best_distance() const { return account_.best_distance; }
  int rebirth_count() const { return account_.rebirth_count; }
  double monster_total_kill_count() const { return account_.monster_total_kill_count; }
  double dragon_total_kill_count() const { return account_.dragon_total_kill_count; }
  double gold_total() const { return account_.gold_total; }
  double levelup_total_count() const { return account_.levelup_total_count; }
  /// Statistics never fall: a smaller value is ignored.
  void set_best_distance(int stage);
  void set_rebirth_count(int count);
  void set_monster_total_kill_count(double count);
  void set_dragon_total_kill_count(double count);
  void set_gold_total(double gold);
  void set_levelup_total_count(double count);

  double dps() const { return dps_; }
  double touch_damage() const { return touch_damage_; }
  void refresh_dps();
  void refresh_touch_damage();
  /// Recomputes both, DPS first, since tap damage takes a share of it.
  void refresh_damage();

  bool has_gold_trap() const { return account_.has_gold_trap; }
  bool has_candy() const { return account_.has_candy; }
  /// False when already owned.
  bool buy_gold_trap();
  bool buy_candy();

  /// Product ids joined by "|", to be credited when the saved game is restored.
  void set_reserved_purchase_items(std::string product_ids) { reserved_purchase_items_ = std::move(product_ids); }
  void reserve_purchase(std::string_view product_id);
  /// False when nothing was reserved.
  bool earn_reserved_purchases();

  /// Empty in builds without a platform login.
  const std::string& uid() const { return save_data_abstract::user_id(); }
  void set_uid(std::string uid) { save_data_abstract::set_user_id(std::move(uid)); }

 private:
  friend singleton;
  user_data() = default;

  struct account {
    double gold = 0;
    double ruby = 0;
    double key = 0;
    int best_distance = 1;
    int rebirth_count = 0;
    double monster_total_kill_count = 0;
    double dragon_total_kill_count = 0;
    double gold_total = 0;
    double levelup_total_count = 0;
    bool has_gold_trap = false;
    bool has_candy = false;
  };

  void start_over(const account& with);
  template <class Number>
  void raise_statistic(Number& statistic, Number value);

  account account_;
  double dps_ = 0;
  double touch_damage_ = 0;
  std::string reserved_purchase_items_;
};

}  // namespace qm::logic::user
