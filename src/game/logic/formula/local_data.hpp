/*
 * Holds the balancing numbers of the game as one record and gives the rules a short way to read
 * it. The local_data singleton names the data file and leaves the loading to record_table, and
 * values() reaches the record through it. game_manager loads this table with the others before it
 * restores the saved game, so code that runs during the restore can already use the numbers.
 */
#pragma once

#include "game/logic/util/static_table.hpp"

namespace qm::logic::formula {

/// The numbers from which every growing quantity is computed.
struct formula_values {
  // The fields start at 0, so a record that has not been filled by load yields zeros rather than
  // garbage.
  double monster_hp_start = 0, monster_hp_offset = 0;
  double monster_gold_start = 0, monster_gold_offset = 0;

  double boss_formula1 = 0, boss_formula2 = 0, boss_formula3 = 0, boss_formula4 = 0;
  double big_boss_formula1 = 0, big_boss_formula2 = 0;

  double hero_damage_start = 0, hero_damage_offset1 = 0, hero_damage_offset2 = 0;
  double mercenary_damage_start = 0, mercenary_damage_formula1 = 0, mercenary_damage_formula2 = 0;

  double hero_lv1_cost_start = 0, hero_lv1_cost_formula1 = 0, hero_lv1_cost_formula2 = 0;
  double hero0_cost_formula1 = 0, hero_rookie_cost_formula1 = 0, hero_cost_formula1 = 0;
  double hero_cost_offset_when_passive_levelup = 0;

  double buff1_cost_start = 0, buff1_cost_offset = 0;
  double buff2_cost_start = 0, buff2_cost_offset = 0;
  double buff3_cost_start = 0, buff3_cost_offset = 0;
  double buff4_cost_start = 0, buff4_cost_offset = 0;
  double buff5_cost_start = 0, buff5_cost_offset = 0;
  double buff1_buff_start = 0, buff1_buff_offset = 0;
  double buff2_buff_start = 0, buff2_buff_offset = 0;
  double buff3_buff_start = 0, buff3_buff_offset = 0;
  double buff4_buff_start = 0, buff4_buff_offset = 0;
  double buff5_buff_start = 0, buff5_buff_offset = 0;

  double rebirth_x2_cost = 0, rebirth_with_gold_cost = 0;
  // Levels, but held as doubles like the rest, so an integer level is converted when it is
  // compared with them.
  double rebirth_min_lv = 0, rebirth_max_lv = 0;
  double rebirth_formula1 = 0, rebirth_formula2 = 0, rebirth_formula3 = 0;

  /// These names count the items from 1: `item1_cost` is the price of item 0.
  double item1_cost = 0, item2_cost = 0;
  double item3_cost_start = 0, item3_cost_offset = 0;
  double item4_cost_start = 0, item4_cost_offset = 0;
  double item_bag_cost_start = 0, item_bag_cost_offset = 0;
  double item_cloak_cost_start = 0, item_cloak_cost_offset = 0;
  double item_hat_cost_start = 0, item_hat_cost_offset = 0;
  double item3_buff_start = 0, item3_buff_offset = 0;
  double item4_buff_start = 0, item4_buff_offset = 0;
  double item_bag_buff_start = 0, item_bag_buff_offset = 0;
  double item_cloak_buff_start = 0, item_cloak_buff_offset = 0;
  double item_hat_buff_start = 0, item_hat_buff_offset = 0;

  double skill_power_up2_cost = 0, skill_power_up2_random_min = 0, skill_power_up2_random_max = 0;

  // Maps the short keys of the record to these fields; a field that is added here stays 0 until
  // load names it too.
  static formula_values load(util::json_reader record);
};

class local_data final : public util::record_table<formula_values>, public singleton<local_data> {
 public:
  // Being a static constant, it is ready when the constructor passes it to the base class, which
  // is built first.
  static constexpr std::string_view FILENAME = "data/formula5";

 private:
  friend singleton;
  local_data() : record_table(FILENAME, "formula local data") {}
};

// Gives read-only access by reference; the record itself stays with the singleton.
inline const formula_values& values() { return local_data::getInstance().data(); }

}  // namespace qm::logic::formula
