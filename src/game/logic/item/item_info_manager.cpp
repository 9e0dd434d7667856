/*
 * Keeps a record for each item and runs the periods of the timed ones. The end of a period is held
 * as a wall-clock time, which is what gets saved, while a timer counts the seconds down during
 * play; `refresh` sets the timer from that time. Results flow to `item_manager`, which computes
 * effects and sends the events. After `load`, `refresh` has to run before timers and effects match
 * the loaded fields.
 */
#include "game/logic/item/item_info_manager.hpp"

#include "engine/runtime/timers.hpp"
#include "game/logic/item/data/local_data.hpp"
#include "game/logic/item/data/save_data.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/util/save_records.hpp"

namespace qm::logic::item {

namespace {

using obj::unit::cooltime;
using obj::unit::cooltime_enum::TYPE_DURATION;

item_manager& rules() { return item_manager::getInstance(); }

const data::item_data* row_of(int index) { return data::local_data::getInstance().get_data_using_index(index); }

}  // namespace

item_info::item_info(int index) : index_(index) {
  listening_ = {
      timers_.on(cooltime::EVENT_COOLTIME_END, [this] { on_period_end(); }),
      timers_.on(cooltime::EVENT_COOLTIME_1SEC_PASSED,
                 [this](const obj::unit::cooltime_info& timer) {
                   rules().dispatch_refresh_remain_time(index_, std::trunc(timer.remain_time()));
                 }),
  };
  refresh_effect_value();
}

bool item_info::is_timed() const { return row_of(index_) && !row_of(index_)->is_upgrade_item; }

// An index without a row is neither timed nor in use.
bool item_info::is_using() const { return is_timed() ? duration_remain_time() > 0 : row_of(index_) != nullptr; }

double item_info::duration_remain_time() const { return timers_.get_remain_time(TYPE_DURATION); }

void item_info::add_level() {
  if (!row_of(index_)) return;
  ++lv_;
  refresh_effect_value();
}

void item_info::use_item() {
  if (!row_of(index_)) return;
  // The table gives minutes: a duration of 30 puts the end 1800 seconds from now.
  end_duration_ = util::add_seconds(wall_ms(), row_of(index_)->duration * 60.0);
  refresh();
}

void item_info::refresh() {
  if (is_timed()) refresh_period();
  refresh_effect_value();
}

void item_info::refresh_period() {
  if (timers_.add_item(TYPE_DURATION, util::seconds_until(end_duration_))) return rules().add_effect(index_);
  end_duration_ = util::NO_TIME;
  // The end is announced only if a timer was removed, so a period that ran out before its timer
  // was set passes silently.
  if (timers_.remove_item(TYPE_DURATION)) on_period_end();
}

// A timed item gains no levels here, so it is computed at level 1; level 0 would give an effect of
// 0.
void item_info::refresh_effect_value() { effect_value_ = to_int32(rules().calc_buff(index_, is_timed() ? 1 : lv_)); }

void item_info::on_period_end() {
  // The totals are recomputed before the event, so that listeners read the new ones.
  rules().restore_effect(index_);
  rules().dispatch_refresh(index_);
}

nlohmann::json item_info::save() const { return {{"i", index_}, {"l", lv_}, {"e_d", end_duration_}}; }

void item_info::load(util::json_reader fields) {
  // The stored level is bounded by the item's current maximum.
  lv_ = fields["l"].integer(0, rules().max_level(index_));
  end_duration_ = fields["e_d"].number();
}

void item_info_manager::add_level(int index) {
  record(index).add_level();
  data::save_data::getInstance().save();
}

void item_info_manager::use_item(int index) {
  record(index).use_item();
  data::save_data::getInstance().save();
}

void item_info_manager::update(double elapsed) {
  for (auto& [index, info] : records()) info.update(elapsed);
}

void item_info_manager::refresh() {
  for (auto& [index, info] : records()) info.refresh();
}

void item_info_manager::reset() {
  records().clear();
  data::save_data::getInstance().save();
}

nlohmann::json item_info_manager::save() const { return util::save_records(data()); }

}  // namespace qm::logic::item
