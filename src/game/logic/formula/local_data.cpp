/*
 * Turns the formula record, a set of short JSON keys, into formula_values. Two small helpers do
 * the reading, one for a single number and one for a start and an offset, and the result is built
 * in a single expression. The numbers are neither checked nor scaled here.
 */
#include "game/logic/formula/local_data.hpp"

namespace qm::logic::formula {

formula_values formula_values::load(util::json_reader record) {
  // Reads everything as a double, even the rebirth levels and the costs. A 25 in the record stays
  // 25, unlike the chances of config_values, which are divided by 100. There is no test for an
  // absent key, so what that gives is up to json_reader.
  const auto number = [&](const char* key) { return record[key].number(); };
  // The two keys are matched by position, start first. Both are plain strings, so swapping them
  // would still compile and would exchange the two numbers.
  const auto growth = [&](const char* start, const char* offset) {
    return util::linear_growth{number(start), number(offset)};
  };
  // The keys are the only link to the data file: a mistyped one is not noticed by the compiler.
  // Designated initializers must keep the order in which the fields are declared.
  return {
      .monster_hp_start = number("m_h_s"),
      .monster_hp_offset = number("m_h_o"),
      .monster_gold_start = number("m_g_s"),
      .monster_gold_offset = number("m_g_o"),
      .boss_formula1 = number("b_f1"),
      .boss_formula2 = number("b_f2"),
      .boss_formula3 = number("b_f3"),
      .boss_formula4 = number("b_f4"),
      .big_boss_formula1 = number("bb_f1"),
      .big_boss_formula2 = number("bb_f2"),
      .hero_damage_start = number("h_d_s"),
      .hero_damage_offset1 = number("h_d_o1"),
      .hero_damage_offset2 = number("h_d_o2"),
      .mercenary_damage_start = number("me_d_s"),
      .mercenary_damage_formula1 = number("me_d_f1"),
      .mercenary_damage_formula2 = number("me_d_f2"),
      .hero_lv1_cost_start = number("h_c_lv1_s"),
      .hero_lv1_cost_formula1 = number("h_c_lv1_f1"),
      .hero_lv1_cost_formula2 = number("h_c_lv1_f2"),
      .hero0_cost_formula1 = number("h0_c_r_f1"),
      .hero_rookie_cost_formula1 = number("h_c_r_f1"),
      .hero_cost_formula1 = number("h_c_f1"),
      .hero_cost_offset_when_passive_levelup = number("h_c_o"),
      .buff1_cost = growth("b1_c_s", "b1_c_o"),
      .buff2_cost = growth("b2_c_s", "b2_c_o"),
      .buff3_cost = growth("b3_c_s", "b3_c_o"),
      .buff4_cost = growth("b4_c_s", "b4_c_o"),
      .buff5_cost = growth("b5_c_s", "b5_c_o"),
      .buff1_buff = growth("b1_b_s", "b1_b_o"),
      .buff2_buff = growth("b2_b_s", "b2_b_o"),
      .buff3_buff = growth("b3_b_s", "b3_b_o"),
      .buff4_buff = growth("b4_b_s", "b4_b_o"),
      .buff5_buff = growth("b5_b_s", "b5_b_o"),
      .rebirth_x2_cost = number("re_x2_c"),
      .rebirth_with_gold_cost = number("re_w_g_c"),
      .rebirth_min_lv = number("re_l_min"),
      .rebirth_max_lv = number("re_l_max"),
      .rebirth_formula1 = number("re_f1"),
      .rebirth_formula2 = number("re_f2"),
      .rebirth_formula3 = number("re_f3"),
      .item1_cost = number("i1_c"),
      .item2_cost = number("i2_c"),
      .item3_cost = growth("i3_c_s", "i3_c_o"),
      .item4_cost = growth("i4_c_s", "i4_c_o"),
      .item_bag_cost = growth("i_b_c_s", "i_b_c_o"),
      .item_cloak_cost = growth("i_c_c_s", "i_c_c_o"),
      .item_hat_cost = growth("i_h_c_s", "i_h_c_o"),
      .item3_buff = growth("i3_b_s", "i3_b_o"),
      .item4_buff = growth("i4_b_s", "i4_b_o"),
      .item_bag_buff = growth("i_b_b_s", "i_b_b_o"),
      .item_cloak_buff = growth("i_c_b_s", "i_c_b_o"),
      .item_hat_buff = growth("i_h_b_s", "i_h_b_o"),
      .skill_power_up2_cost = number("s_p_b"),
      .skill_power_up2_random_min = number("s_p_r_min"),
      .skill_power_up2_random_max = number("s_p_r_max"),
  };
}

}  // namespace qm::logic::formula
