#pragma once

#include <vector>

#include "engine/runtime/singleton.hpp"
#include "game/logic/levelup/levelup_enum.hpp"
#include "game/logic/util/growth.hpp"
#include "game/logic/util/record_book.hpp"

namespace qm::logic::levelup {

/// One mercenary of the current run.
class levelup_info {
 public:
  explicit levelup_info(int index) : index_(index) {}

  int index() const { return index_; }
  int lv() const { return lv_; }
  int buff_type() const { return buff_type_; }
  /// Its damage, with milestones and dragon heart.
  double buff_value() const { return buff_value_; }
  /// The percent that it adds to all gold.
  int gold_add_value() const { return gold_add_value_; }
  bool has_dragon_heart() const { return has_dragon_heart_; }

  void add_level(int count);
  void take_dragon_heart();

  nlohmann::json save() const;
  void load(util::json_reader fields);

 private:
  void refresh(bool recompute);

  int index_;
  int lv_ = 0;
  int buff_type_ = 0;
  double buff_value_ = 0;
  int gold_add_value_ = 0;
  bool has_dragon_heart_ = false;
};

/// The player's company: who is hired, at which level, and what they add up to.
class levelup_info_manager : public util::record_book<levelup_info>,
                             public util::cost_cache,
                             public singleton<levelup_info_manager> {
 public:
  /// False for a count below 1.
  bool add_level(int index, int count);
  /// Hires the hero for free; false when the hero is hired already.
  bool check_hire_default();
  /// False when the mercenary already holds one.
  bool take_dragon_heart(int index);

  int get_lv(int index) const { return ask(index, &levelup_info::lv); }
  bool has_dragon_heart(int index) const { return ask(index, &levelup_info::has_dragon_heart); }
  /// How many are hired, the hero included.
  int total_count() const;
  /// At least 1, so that a tap always counts.
  double get_total_touch_damage() const;
  double get_total_dps() const;
  int get_total_gold_add_value() const;

  /// Leaves only the hero, at level 1.
  void reset();

  nlohmann::json save() const override;
  bool load(util::json_reader saved) override;

  /// A mercenary's prices from level 1 up, as far as they have been asked for and without milestone surcharges.
  std::vector<double>& price_chain(int index) { return price_chains_[index]; }

  /// The cached damages include milestones and dragon heart.
  bool is_damage_exist(int index, int level) const { return damage_cache_.is_exist_dic_value(index, level); }
  double get_damage(int index, int level) const { return damage_cache_.get_dic_value(index, level); }
  void set_damage(int index, int level, double damage) { damage_cache_.set_dic_value(index, level, damage); }
  bool remove_damage(int index) { return damage_cache_.remove(index); }

 private:
  friend singleton;
  levelup_info_manager() = default;

  double total_damage(int buff_type) const;

  std::map<int, std::vector<double>> price_chains_;
  util::value_cache damage_cache_;
};

}  // namespace qm::logic::levelup
