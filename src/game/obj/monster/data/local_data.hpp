#pragma once

#include "game/logic/util/static_table.hpp"

namespace qm::obj::monster::data {

/// A kind of monster.
struct monster_data {
  int index = 0;
  logic::util::localized_text name;
  /// Names both the skeleton's file and the armature in it.
  std::string filename;
  int shadow_index = 0;
  double shadow_offset_x = 0;
  double shadow_offset_y = 0;
  int sound_index = 0;
  /// The monster's logical box within its skeleton.
  double offset_x = 0;
  double offset_y = 0;
  double offset_width = 0;
  double offset_height = 0;

  static monster_data load(logic::util::json_reader row);
};

class local_data final : public logic::util::row_table<monster_data>, public singleton<local_data> {
 public:
  static constexpr std::string_view FILENAME = "data/monster5";

 private:
  friend singleton;
  local_data() : row_table(FILENAME, "monster local data", failure::also_on_screen) {}
};

}  // namespace qm::obj::monster::data
