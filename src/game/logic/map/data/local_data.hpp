/*
 * Describes the battle backgrounds and the table that holds them, a singleton that reads its rows
 * from one data file.
 */
#pragma once

#include "game/logic/util/static_table.hpp"

namespace qm::logic::map::data {

/// A background of the battle field.
struct map_data {
  int index = 0;
  util::localized_text name;
  std::string file_path;

  static map_data load(util::json_reader row);
};

// The constructor is private, so the table is reached through singleton, which the friend line
// lets construct it.
class local_data final : public util::row_table<map_data>, public singleton<local_data> {
 public:
  static constexpr std::string_view FILENAME = "data/map3";

 private:
  friend singleton;
  local_data() : row_table(FILENAME, "map local data", failure::also_on_screen) {}
};

}  // namespace qm::logic::map::data
