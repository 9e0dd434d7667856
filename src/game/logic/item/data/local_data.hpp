#pragma once

#include "game/logic/util/static_table.hpp"

namespace qm::logic::item::data {

/// An item; its prices and effects are in the formula table.
struct item_data {
  int index = 0;
  util::localized_text name;
  util::localized_text desc;
  /// The minutes for which a timed item runs.
  int duration = 0;
  bool is_upgrade_item = false;
  std::string file_path;

  static item_data load(util::json_reader row);
};

class local_data final : public util::row_table<item_data>, public singleton<local_data> {
 public:
  static constexpr std::string_view FILENAME = "data/item5";

 private:
  friend singleton;
  local_data() : row_table(FILENAME, "item local data") {}
};

}  // namespace qm::logic::item::data
