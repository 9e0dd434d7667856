/*
 * Keeps an active period and a cooldown for each used skill as wall-clock times, and derives
 * running timers from them. The times are what is saved; update only counts the timers down, and
 * refresh sets them again from the times. Since load fills in the times alone, refresh has to
 * follow it before is_using can report a loaded period. When a skill starts or ends, its record
 * calls skill_manager, which recomputes the damage totals.
 */
#include "game/logic/skill/skill_info_manager.hpp"

#include "engine/runtime/timers.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/skill/data/local_data.hpp"
#include "game/logic/skill/data/save_data.hpp"
#include "game/logic/skill/skill_manager.hpp"
#include "game/logic/util/save_records.hpp"
#include "game/logic/util/util.hpp"

namespace qm::logic::skill {

namespace {

using obj::unit::cooltime_enum::TYPE_COOLTIME;
using obj::unit::cooltime_enum::TYPE_DURATION;

/// Far beyond any play, but small enough that the DPS stays a number.
constexpr double MAX_LOADED_PERCENT = 1e15;

skill_manager& rules() { return skill_manager::getInstance(); }

double item_percent(item::item_enum::item_index index) {
  return item::item_info_manager::getInstance().get_effect_value(index);
}

/// What one use adds to the DPS until the next resurrection; empty for a skill that does not stack.
std::optional<double> draw_stacked_percent(const data::skill_data& row) {
  const auto& f = formula::values();
  switch (row.index) {
    case skill_enum::TYPE_POWER_UP: return row.effect_percent;
    case skill_enum::TYPE_POWER_UP2:
      return util::rand_number(f.skill_power_up2_random_max, f.skill_power_up2_random_min);
    default: return {};
  }
}

}  // namespace

// Leaves end untouched, so stretch has to follow before a timer is set from this period. The
// derive methods do both.
void skill_info::period::begin(double seconds) {
  start = wall_ms();
  end_origin = util::add_seconds(start, seconds);
}

// The length is taken from end_origin and not from end, so repeated calls do not compound. A
// cooldown of 600 seconds with a percent of -20 ends 600 - 120 = 480 seconds after start, however
// often it is worked out.
void skill_info::period::stretch(double percent) {
  const double seconds = round_half_up((end_origin - start) / 1000);
  end = util::add_seconds(start, seconds + seconds * percent / 100);
}

skill_info::skill_info(int index) : index_(index) {
  // The callback holds this object's address, so a record must stay where it is while the
  // connection lives.
  listening_ = timers_.on(obj::unit::cooltime::EVENT_COOLTIME_END,
                          [this](const obj::unit::cooltime_info& timer) { on_timer_end(timer.type); });
}

bool skill_info::use_skill() {
  if (!rules().has_enough_rebirth_count(index_)) return false;
  // Not null here, because has_enough_rebirth_count is false for an index without a row.
  const data::skill_data& row = *data::local_data::getInstance().get_data_using_index(index_);

  if (const auto stacked = draw_stacked_percent(row)) {
    // Raised before add_effect, so that a recompute which asks for effect_percent gets the new
    // sum. Two uses at 10 percent each leave 20.
    effect_percent_ += *stacked;
    rules().add_effect(index_);
  }
  cooltime_.begin(row.cooltime * 60.0);
  derive_cooltime();
  duration_.begin(row.duration);
  derive_duration();
  return true;
}

void skill_info::refresh() {
  refresh_duration();
  set_timer(TYPE_COOLTIME, cooltime_);
}

void skill_info::recalc_duration() {
  // An idle period is left alone, and one without end_origin has no base length to stretch.
  if (!is_using() || duration_.end_origin == util::NO_TIME) return;
  derive_duration();
  rules().dispatch_refresh_remain_time(index_, duration_remain_time());
}

void skill_info::recalc_cooltime() {
  if (!is_cooltime_ing() || cooltime_.end_origin == util::NO_TIME) return;
  derive_cooltime();
  rules().dispatch_refresh_cooltime(index_, cooltime_remain_time());
}

void skill_info::derive_duration() {
  duration_.stretch(item_percent(item::item_enum::TYPE_HAT));
  refresh_duration();
}

void skill_info::derive_cooltime() {
  cooltime_.stretch(-item_percent(item::item_enum::TYPE_CLOAK));
  set_timer(TYPE_COOLTIME, cooltime_);
}

void skill_info::refresh_duration() {
  // Read before set_timer, which may remove the timer. It tells a period that has just ended from
  // one that was not running, so an idle skill causes no recompute on refresh.
  const bool was_active = is_using();
  if (set_timer(TYPE_DURATION, duration_)) {
    rules().add_effect(index_);
  } else if (was_active) {
    rules().restore_effect(index_);
  }
}

/// False, with the period and its timer gone, when it is over.
bool skill_info::set_timer(int type, period& from) {
  if (timers_.add_item(type, util::seconds_until(from.end))) return true;
  timers_.remove_item(type);
  from = {};
  return false;
}

void skill_info::on_timer_end(int type) {
  (type == TYPE_DURATION ? duration_ : cooltime_) = {};
  // Only the end of the active period bears on the totals; the end of a cooldown just clears its
  // times.
  if (type == TYPE_DURATION) rules().restore_effect(index_);
}

// Both ends of each period are saved: end sets the timer after a load, and end_origin lets a later
// hat or cloak level be applied to the unstretched length.
nlohmann::json skill_info::save() const {
  return {
      {"i", index_},
      {"ev", effect_percent_},
      {"d_s", duration_.start},
      {"e_d_o", duration_.end_origin},
      {"e_d", duration_.end},
      {"c_s", cooltime_.start},
      {"e_c_o", cooltime_.end_origin},
      {"e_c", cooltime_.end},
  };
}

void skill_info::load(util::json_reader fields) {
  effect_percent_ = std::clamp(fields["ev"].number(), 0.0, MAX_LOADED_PERCENT);
  duration_ = {fields["d_s"].number(), fields["e_d_o"].number(), fields["e_d"].number()};
  cooltime_ = {fields["c_s"].number(), fields["e_c_o"].number(), fields["e_c"].number()};
}

bool skill_info_manager::use_skill(int index) {
  if (!record(index).use_skill()) return false;
  // Reached only after a use that went through, so a refused one writes nothing.
  data::save_data::getInstance().save();
  return true;
}

void skill_info_manager::update(double elapsed) {
  for (auto& [index, info] : records()) info.update(elapsed);
}

void skill_info_manager::refresh() {
  for (auto& [index, info] : records()) info.refresh();
}

void skill_info_manager::recalc_duration() {
  for (auto& [index, info] : records()) info.recalc_duration();
}

void skill_info_manager::recalc_cooltime() {
  for (auto& [index, info] : records()) info.recalc_cooltime();
}

void skill_info_manager::reset() {
  // Dropping the records loses the stacked percentages along with the periods, whereas clear stops
  // the timers alone.
  records().clear();
  data::save_data::getInstance().save();
}

void skill_info_manager::clear() {
  for (auto& [index, info] : records()) info.clear();
}

nlohmann::json skill_info_manager::save() const { return util::save_records(data()); }

}  // namespace qm::logic::skill
