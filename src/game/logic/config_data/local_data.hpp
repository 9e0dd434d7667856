#pragma once

#include "game/logic/util/static_table.hpp"

namespace qm::logic::config_data {

/// The game's global tunables. Chances are fractions and times are seconds; the "mouse" is the flying bonus target.
struct config_values {
  int wave_per_stage = 0;
  double max_idle_sec = 0;
  /// A video pays the smallest gold pack divided by this.
  double ad_bonus_multiplier = 0;
  double ad_bonus_cooltime = 0;
  double critical_probability = 0;
  double critical_multiplier = 0;
  double time_battle_sec = 0;
  double dragon_time_battle_sec = 0;
  double gold_box_probability = 0;
  /// The gold box pays this many kills.
  double gold_box_value_offset = 0;
  double mouse_appear_ratio = 0;
  double mouse_appear_cooltime = 0;
  double mouse_reward1_ratio = 0;
  int mouse_reward1_index = 0;
  double mouse_reward1_value = 0;
  double mouse_reward2_ratio = 0;
  int mouse_reward2_index = 0;
  double mouse_reward2_value = 0;
  double dragon_heart_add_ratio = 0;
  double small_dragon_hp_ratio = 0;

  static config_values load(util::json_reader record);
};

class local_data final : public util::record_table<config_values>, public singleton<local_data> {
 public:
  static constexpr std::string_view FILENAME = "data/config3";

 private:
  friend singleton;
  local_data() : record_table(FILENAME, "config local data") {}
};

inline const config_values& values() { return local_data::getInstance().data(); }

}  // namespace qm::logic::config_data
