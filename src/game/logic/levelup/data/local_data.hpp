#pragma once

#include <span>

#include "game/logic/util/static_table.hpp"

namespace qm::logic::levelup::data {

/// A milestone: a bonus that a mercenary gains at a level.
struct passive_buff_data {
  int lv = 0;
  int type = 0;
  /// A factor on damage or a percent of gold, by the type.
  int value = 0;
};

/// The hero or a mercenary. A row's position in the table is its index.
struct levelup_data {
  int index = 0;
  util::localized_text name;
  util::localized_text job;
  util::localized_text desc;
  int buff_type = 0;
  /// By rising level.
  std::vector<passive_buff_data> passive_data_vec;
  std::string file_path;

  static levelup_data load(util::json_reader row);

  /// Null where there is no such milestone.
  const passive_buff_data* get_passive_buff_data(int position) const;
  const passive_buff_data* get_passive_buff_data_using_level(int level) const;
  /// The milestones that a mercenary of that level has reached.
  std::span<const passive_buff_data> unlocked_passive_buffs(int level) const;
  /// Positions of the next milestone to reach and of the last one reached; -1 when there is none.
  int get_next_passive_buff_index(int level) const;
  int get_last_complete_passive_buff_index(int level) const;
};

class local_data final : public util::row_table<levelup_data>, public singleton<local_data> {
 public:
  static constexpr std::string_view FILENAME = "data/levelup4";

 private:
  friend singleton;
  local_data() : row_table(FILENAME, "levelup local data") {}
};

}  // namespace qm::logic::levelup::data
