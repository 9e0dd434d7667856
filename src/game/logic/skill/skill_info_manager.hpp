#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/logic/skill/skill_enum.hpp"
#include "game/logic/util/record_book.hpp"
#include "game/logic/util/wall_period.hpp"
#include "game/obj/unit/cooltime.hpp"

namespace qm::logic::skill {

/// A skill that has been used in this run: its active period, its cooldown and what its uses have stacked up.
class skill_info {
 public:
  explicit skill_info(int index);

  int index() const { return index_; }
  bool is_using() const { return duration_remain_time() > 0; }
  bool is_cooltime_ing() const { return cooltime_remain_time() > 0; }
  /// In seconds; -1 when not running.
  double duration_remain_time() const { return timers_.get_remain_time(obj::unit::cooltime_enum::TYPE_DURATION); }
  double cooltime_remain_time() const { return timers_.get_remain_time(obj::unit::cooltime_enum::TYPE_COOLTIME); }
  double effect_percent() const { return effect_percent_; }

  /// False while the skill is still locked.
  bool use_skill();
  void update(double elapsed) { timers_.update(elapsed); }
  /// Sets the timers from the wall clock.
  void refresh();
  void recalc_duration();
  void recalc_cooltime();
  void clear() { timers_.clear(); }

  nlohmann::json save() const;
  void load(util::json_reader fields);

 private:
  /// Wall-clock times. The end without hat or cloak is kept so that a new level applies to the whole period afresh.
  struct period {
    double start = util::NO_TIME;
    double end_origin = util::NO_TIME;
    double end = util::NO_TIME;

    void begin(double seconds);
    void stretch(double percent);
  };

  void derive_duration();
  void derive_cooltime();
  void refresh_duration();
  bool set_timer(int type, period& from);
  void on_timer_end(int type);

  int index_;
  period duration_;
  period cooltime_;
  double effect_percent_ = 0;
  obj::unit::cooltime timers_;
  connection listening_;
};

/// The skills used since the last resurrection.
class skill_info_manager : public util::record_book<skill_info>, public singleton<skill_info_manager> {
 public:
  bool use_skill(int index);
  /// Counts the running periods down by that many seconds.
  void update(double elapsed);
  /// Catches up with the wall clock, after a load or a stay in the background.
  void refresh();
  /// Apply a new level of the hat, and of the cloak, to the periods that are running.
  void recalc_duration();
  void recalc_cooltime();
  void reset();
  /// Stops every timer for good but keeps the records.
  void clear();

  bool is_using(int index) const { return ask(index, &skill_info::is_using); }
  double get_effect_percent(int index) const { return ask(index, &skill_info::effect_percent); }
  double get_cooltime_remain_time(int index) const { return ask(index, &skill_info::cooltime_remain_time, -1.0); }

  nlohmann::json save() const override;

 private:
  friend singleton;
  skill_info_manager() = default;
};

}  // namespace qm::logic::skill
