#pragma once

#include "game/logic/util/static_table.hpp"

namespace qm::logic::skill::data {

struct skill_data {
  int index = 0;
  util::localized_text name;
  util::localized_text desc;
  /// The active period in seconds.
  double duration = 0;
  /// The cooldown in minutes.
  int cooltime = 0;
  /// The resurrections that unlock the skill.
  int rebirth_count = 0;
  double effect_percent = 0;
  std::string file_path;

  static skill_data load(util::json_reader row);
};

class local_data final : public util::row_table<skill_data>, public singleton<local_data> {
 public:
  static constexpr std::string_view FILENAME = "data/skill3";

  double get_effect_percent(int index) const;

 private:
  friend singleton;
  local_data() : row_table(FILENAME, "skill local data") {}
};

}  // namespace qm::logic::skill::data
