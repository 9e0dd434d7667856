/*
 * Describes the achievement table and its rows, which are looked up by index or scanned by kind of
 * goal.
 */
#pragma once

#include "game/logic/util/static_table.hpp"

namespace qm::logic::achievement::data {

/// A goal and its reward.
struct achievement_data {
  int index = 0;
  util::localized_text name;
  util::localized_text desc;
  // One of `target_type`; several rows may share it.
  int target_type = 0;
  /// The value to reach.
  double count = 0;
  // One of `reward_type`; a row with another number cannot be claimed.
  int reward_type = 0;
  double reward_count = 0;

  static achievement_data load(util::json_reader row);
};

class local_data final : public util::row_table<achievement_data>, public singleton<local_data> {
 public:
  static constexpr std::string_view FILENAME = "data/achievement3";

 private:
  friend singleton;
  local_data() : row_table(FILENAME, "achievement local data") {}
};

}  // namespace qm::logic::achievement::data
