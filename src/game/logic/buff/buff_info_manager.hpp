/*
 * Holds the level and effect of each buff, together with caches of computed prices and effects.
 * `buff_manager` does the arithmetic and fills the caches, while the records here call it back
 * whenever a level changes.
 */
#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/logic/buff/buff_enum.hpp"
#include "game/logic/util/growth.hpp"
#include "game/logic/util/record_book.hpp"

namespace qm::logic::buff {

class buff_info {
 public:
  explicit buff_info(int index) : index_(index) {}

  int index() const { return index_; }
  int lv() const { return lv_; }
  /// In percent.
  double effect_value() const { return effect_value_; }

  void add_level() { set_level(lv_ + 1); }

  nlohmann::json save() const;
  void load(util::json_reader fields);

 private:
  // The one place where the level changes, for purchases and loading alike, so the effect cannot
  // lag behind.
  void set_level(int level);

  int index_;
  int lv_ = 0;
  // A copy of `calc_buff` for the current level; 0 at level 0.
  double effect_value_ = 0;
};

/// The levels of the player's buffs, which outlast a resurrection.
class buff_info_manager : public util::record_book<buff_info>,
                          public util::cost_cache,
                          public util::buff_cache,
                          public singleton<buff_info_manager> {
 public:
  void add_level(int index);
  int get_lv(int index) const { return ask(index, &buff_info::lv); }
  double get_effect_value(int index) const { return ask(index, &buff_info::effect_value); }
  void reset();

  nlohmann::json save() const override;

 private:
  friend singleton;
  buff_info_manager() = default;
};

}  // namespace qm::logic::buff
