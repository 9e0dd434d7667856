#pragma once

#include "game/logic/util/static_table.hpp"

namespace qm::logic::stage_data::data {

/// What one stage holds and pays.
struct stage_data {
  int stage = 0;
  int map_index = 0;
  std::vector<int> monster_indexes;
  int boss_index = 0;
  /// The number of coins that share the gold of an ordinary kill.
  int reward_gold_count = 0;
  double boss_reward_value = 0;
  int boss_reward_count = 0;

  static stage_data load(util::json_reader row);

  /// The monster kind of an ordinary wave, counted from 0; -1 past the last.
  int get_monster_index(std::size_t position) const {
    return position < monster_indexes.size() ? monster_indexes[position] : -1;
  }
};

class local_data final : public util::row_table<stage_data, &stage_data::stage>, public singleton<local_data> {
 public:
  static constexpr std::string_view FILENAME = "data/stage_data3";

  const stage_data* get_data_using_level(int stage) const { return get_data_using_index(stage); }

 private:
  friend singleton;
  local_data() : row_table(FILENAME, "stage_data local data", failure::also_on_screen) {}
};

}  // namespace qm::logic::stage_data::data
