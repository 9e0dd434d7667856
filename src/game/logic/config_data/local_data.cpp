/*
 * Turns the config record, a set of short JSON keys, into the named fields of config_values.
 * Chances are scaled on the way in; all other numbers are taken as they stand.
 */
#include "game/logic/config_data/local_data.hpp"

namespace qm::logic::config_data {

config_values config_values::load(util::json_reader record) {
  // The record holds chances in percent: 25 becomes 0.25. The two ratios at the end of the list do
  // not pass through here and keep the record's own scale.
  const auto percent = [&](const char* key) { return record[key].number() * 0.01; };
  // Designated initializers must follow the order of declaration, so a new field goes in the same
  // place in both lists.
  return {
      .wave_per_stage = record["w_p_s"].integer(),
      .max_idle_sec = record["m_i_s"].number(),
      .ad_bonus_multiplier = record["a_b_m"].number(),
      .ad_bonus_cooltime = record["a_b_ct"].number(),
      .critical_probability = percent("c_p"),
      .critical_multiplier = record["c_m"].number(),
      .time_battle_sec = record["t_b_s"].number(),
      .dragon_time_battle_sec = record["d_t_b_s"].number(),
      .gold_box_probability = percent("g_b_p"),
      .gold_box_value_offset = record["g_b_o"].number(),
      .mouse_appear_ratio = percent("mo_a_r"),
      .mouse_appear_cooltime = record["mo_a_c"].number(),
      .mouse_reward1_ratio = percent("mo_r1_r"),
      .mouse_reward1_index = record["mo_r1_i"].integer(),
      .mouse_reward1_value = record["mo_r1_v"].number(),
      .mouse_reward2_ratio = percent("mo_r2_r"),
      .mouse_reward2_index = record["mo_r2_i"].integer(),
      .mouse_reward2_value = record["mo_r2_v"].number(),
      .dragon_heart_add_ratio = record["dh_a_r"].number(),
      .small_dragon_hp_ratio = record["ld_h_r"].number(),
  };
}

}  // namespace qm::logic::config_data
