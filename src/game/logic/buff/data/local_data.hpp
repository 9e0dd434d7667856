#pragma once

#include "game/logic/util/static_table.hpp"

namespace qm::logic::buff::data {

/// The words and the icon of a buff; its numbers are in the formula table.
struct buff_data {
  int index = 0;
  util::localized_text name;
  util::localized_text desc;
  std::string file_path;

  static buff_data load(util::json_reader row);
};

class local_data final : public util::row_table<buff_data>, public singleton<local_data> {
 public:
  static constexpr std::string_view FILENAME = "data/buff4";

 private:
  friend singleton;
  local_data() : row_table(FILENAME, "buff local data") {}
};

}  // namespace qm::logic::buff::data
