/*
 * Runs the table builders over one content directory and gathers their rows, the languages and the
 * problems. The builders share a workshop, so their order matters: the formula record fills up
 * along the way and is completed last.
 */
#include "pack/tables/tables.hpp"

#include <algorithm>

#include "pack/tables/builders.hpp"

namespace qm::pack {
namespace tables {

std::vector<std::string> workshop::ids_of(const std::vector<source>& entries) {
  std::vector<std::string> ids;
  for (const source& entry : entries) {
    const source id = entry["id"];
    if (std::ranges::count(ids, id.text()) > 0) id.report("\"" + id.text() + "\" is used twice");
    // Adds duplicates and empty ids too, so that positions match those of the entries.
    ids.push_back(id.text());
  }
  return ids;
}

void workshop::require_picture(const source& entry, const std::string& picture) const {
  const std::string file = "art/pictures/" + picture + ".svg";
  if (!tree.contains(file)) entry.report("has no picture " + file);
}

}  // namespace tables

table_set build_tables(const std::filesystem::path& content_dir) {
  using namespace tables;
  source_tree tree(content_dir);
  texts words(tree);
  workshop shop{tree, words};

  const world_tables world = build_world(shop);
  const json mercenaries = build_mercenaries(shop);

  table_set result;
  // A braced list is evaluated from left to right, so build_formula runs after the builders whose
  // numbers it needs.
  result.data = {
      {"monster5", world.monsters.dump()},    {"map3", world.maps.dump()},
      {"stage_data3", world.stages.dump()},   {"levelup4", mercenaries.dump()},
      {"buff4", build_buffs(shop).dump()},    {"item5", build_items(shop).dump()},
      {"skill3", build_skills(shop).dump()},  {"achievement3", build_achievements(shop).dump()},
      {"config3", build_config(shop).dump()}, {"formula5", build_formula(shop, world.stages, mercenaries).dump()},
  };
  words.finish(result);
  // Copied last, when the builders have made their reports.
  result.problems = tree.problems();
  return result;
}

}  // namespace qm::pack
