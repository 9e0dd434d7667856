/*
 * Applies changes to one achievement's progress and turns the records into JSON and back.
 */
#include "game/logic/achievement/achievement_info_manager.hpp"

#include "game/logic/achievement/data/local_data.hpp"
#include "game/logic/achievement/data/save_data.hpp"
#include "game/logic/util/save_records.hpp"

namespace qm::logic::achievement {

achievement_info::achievement_info(int index) {
  // The target is copied once, so the table has to be read before the record is made.
  if (const auto* row = data::local_data::getInstance().get_data_using_index(index)) target_value_ = row->count;
}

bool achievement_info::set_value(double value, bool need_surpass) {
  // With `need_surpass`, an equal value is refused too: after 50, another 50 changes nothing.
  if (did_get_ || (need_surpass && value <= current_value_)) return false;
  current_value_ = value;
  return true;
}

nlohmann::json achievement_info::save() const { return {{"d_g", did_get_ ? 1 : 0}, {"c_v", current_value_}}; }

void achievement_info::load(util::json_reader fields) {
  did_get_ = fields["d_g"].number() == 1;
  current_value_ = fields["c_v"].number();
}

void achievement_info_manager::reset() {
  records().clear();
  data::save_data::getInstance().save();
}

nlohmann::json achievement_info_manager::save() const { return util::save_records(data()); }

}  // namespace qm::logic::achievement
