/*
 * Changes buff levels, keeping each effect in step with its level, and saves after every purchase
 * or reset.
 */
#include "game/logic/buff/buff_info_manager.hpp"

#include "game/logic/buff/buff_manager.hpp"
#include "game/logic/buff/data/save_data.hpp"
#include "game/logic/util/save_records.hpp"

namespace qm::logic::buff {

void buff_info::set_level(int level) {
  lv_ = level;
  // The effect is derived here, so the save needs only the level.
  effect_value_ = buff_manager::getInstance().calc_buff(index_, lv_);
}

nlohmann::json buff_info::save() const { return {{"i", index_}, {"l", lv_}}; }

void buff_info::load(util::json_reader fields) {
  set_level(fields["l"].integer(0, buff_manager::getInstance().max_level(index_)));
}

void buff_info_manager::add_level(int index) {
  record(index).add_level();
  data::save_data::getInstance().save();
}

void buff_info_manager::reset() {
  records().clear();
  data::save_data::getInstance().save();
  // Comes last, so listeners find the levels already cleared.
  buff_manager::getInstance().dispatch_reset();
}

nlohmann::json buff_info_manager::save() const { return util::save_records(data()); }

}  // namespace qm::logic::buff
