#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/logic/item/item_enum.hpp"
#include "game/logic/util/growth.hpp"
#include "game/logic/util/record_book.hpp"
#include "game/logic/util/wall_period.hpp"
#include "game/obj/unit/cooltime.hpp"

namespace qm::logic::item {

/// The level of an upgrade item, or the period of a timed one.
class item_info {
 public:
  explicit item_info(int index);

  int index() const { return index_; }
  int lv() const { return lv_; }
  int effect_value() const { return effect_value_; }
  /// An upgrade item always is; a timed one while its period runs.
  bool is_using() const;
  /// In seconds; -1 when no period runs.
  double duration_remain_time() const;

  void add_level();
  /// Starts a full period, whatever was left of the last one.
  void use_item();
  void update(double elapsed) { timers_.update(elapsed); }
  /// Sets the timer from the wall clock.
  void refresh();

  nlohmann::json save() const;
  void load(util::json_reader fields);

 private:
  bool is_timed() const;
  void refresh_period();
  void refresh_effect_value();
  void on_period_end();

  int index_;
  int lv_ = 0;
  int effect_value_ = 0;
  double end_duration_ = util::NO_TIME;
  obj::unit::cooltime timers_;
  connections listening_;
};

/// The player's items, which outlast a resurrection.
class item_info_manager : public util::record_book<item_info>,
                          public util::cost_cache,
                          public util::buff_cache,
                          public singleton<item_info_manager> {
 public:
  void add_level(int index);
  void use_item(int index);
  /// Counts the running periods down by that many seconds.
  void update(double elapsed);
  /// Catches up with the wall clock, after a load or a stay in the background.
  void refresh();
  void reset();

  int get_lv(int index) const { return ask(index, &item_info::lv); }
  int get_effect_value(int index) const { return ask(index, &item_info::effect_value); }
  bool is_using(int index) const { return ask(index, &item_info::is_using); }
  double get_duration_remain_time(int index) const { return ask(index, &item_info::duration_remain_time, -1.0); }

  nlohmann::json save() const override;

 private:
  friend singleton;
  item_info_manager() = default;
};

}  // namespace qm::logic::item
