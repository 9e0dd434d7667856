#pragma once

#include <string>
#include <vector>

#include "pack/tables/source.hpp"
#include "pack/tables/texts.hpp"

namespace qm::pack::tables {

/// What the builders of the single tables work with.
struct workshop {
  source_tree& tree;
  texts& words;
  /// The formula table's record, to which buffs, items and skills add their numbers.
  json formula = json::object();

  /// The "id" of each entry, which must be unique.
  static std::vector<std::string> ids_of(const std::vector<source>& entries);
  /// `picture` is a path below the pictures' folder, without ".svg".
  void require_picture(const source& entry, const std::string& picture) const;
};

struct world_tables {
  json monsters;
  json maps;
  json stages;
};

world_tables build_world(workshop& shop);

json build_mercenaries(workshop& shop);
json build_buffs(workshop& shop);
json build_items(workshop& shop);
json build_skills(workshop& shop);
json build_achievements(workshop& shop);

json build_config(workshop& shop);
/// Comes after the others: it completes their numbers and follows the growth along their rows.
json build_formula(workshop& shop, const json& stages, const json& mercenaries);

}  // namespace qm::pack::tables
