// The monster, map and stage tables.

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>

#include "pack/tables/builders.hpp"

namespace qm::pack::tables {
namespace {

// Builds the monster, map and stage rows. Monsters come first, because a kind is a position in
// their list and the stages refer to them by it. A monster takes its box and shadow from its rig.
// Each map then adds its miles to one road whose stage numbers run on from map to map, so the
// order of the maps in the source decides them. Monster names that are not found are reported and
// replaced by a fallback kind.
constexpr int DRAGON = 59;
constexpr int FIRST_SMALL_DRAGON = 61;
constexpr int LAST_SMALL_DRAGON = 69;

constexpr int WAVE_SLOTS = 4;
constexpr int BIG_BOSS_EVERY = 5;
constexpr int DRAGON_EVERY = 100;
constexpr int OPENING_CAST = 3;
constexpr int NEWCOMER_EVERY = 10;

constexpr int MAX_MILES = 1000;
constexpr int MAX_COINS = 10;
constexpr int MAX_BOSS_DROPS = 5;

// Kind 60 lies between the two groups and is no dragon, so a map's cast may include it.
bool is_dragon(int kind) { return kind == DRAGON || (kind >= FIRST_SMALL_DRAGON && kind <= LAST_SMALL_DRAGON); }

/// The "stand" of a rig, or of the nearest rig that it extends.
std::optional<source> find_stand(source_tree& tree, const source& monster) {
  std::set<std::string> visited;
  for (source name = monster["id"];;) {
    const std::string file = "rigs/monster/" + name.text() + ".json";
    if (!tree.contains(file)) {
      name.report("has no rig " + file);
      return std::nullopt;
    }
    // Two rigs that extend each other would keep the loop going for ever; the second visit to the
    // first file ends it here.
    if (!visited.insert(file).second) {
      name.report("goes round in a circle");
      return std::nullopt;
    }
    const source rig = tree.open(file);
    // A rig's own stand wins over the one it extends. The walk also ends at a rig that has
    // neither.
    if (rig.has("stand") || !rig.has("extends")) return rig["stand"];
    name = rig["extends"];
  }
}

void add_geometry(json& row, const source& stand) {
  const std::vector<source> box = stand["box"].list_of(4);
  row["o_x"] = box[0].number();
  row["o_y"] = box[1].number();
  row["o_w"] = box[2].positive();
  row["o_h"] = box[3].positive();
  row["sh_i"] = stand["shadow"].one_of({"l", "m", "s", "xs", "none"});
  row["sh_ox"] = row["sh_oy"] = 0;
  if (stand.has("shadow_offset")) {
    const std::vector<source> offset = stand["shadow_offset"].list_of(2);
    row["sh_ox"] = offset[0].number();
    row["sh_oy"] = offset[1].number();
  }
}

json monster_row(workshop& shop, const source& monster, int kind) {
  const std::string id = monster["id"].text();
  json row = {{"i", kind}, {"f", id}};
  row["s_i"] = monster["death_sound"].one_of({"golem", "ghul", "nightmare", "ninja", "leech", "cannon", "archer",
                                              "wizard", "imp", "zombie", "pumpkin", "franken", "dragon", "coinbox"});
  // Without a stand the row goes on without the geometry keys; find_stand has already reported
  // why.
  if (const auto stand = find_stand(shop.tree, monster)) add_geometry(row, *stand);
  shop.words.add_to(row, "n", "monsters." + id);
  return row;
}

/// Lays the maps end to end, one stage row for each mile.
class road_builder {
 public:
  road_builder(std::vector<std::string> monster_ids, const source& boss_drops)
      : monster_ids_(std::move(monster_ids)),
        drop_count_(boss_drops["count"].integer(1, MAX_BOSS_DROPS)),
        drop_value_(boss_drops["value"].positive()) {}

  void add_map(const source& map, int map_index) {
    const int miles = map["miles"].integer(1, MAX_MILES);
    const int coins = map["coins"].integer(1, MAX_COINS);
    const std::vector<int> cast = kinds_of(map["cast"]);
    const std::vector<int> bosses = kinds_of(map["bosses"]);
    const std::vector<int> big_bosses = kinds_of(map["big_bosses"]);

    for (int mile = 0; mile < miles; ++mile) {
      const int stage = static_cast<int>(stages_.size()) + 1;
      json row = {{"s", stage}, {"m_i", map_index}, {"r_c", coins}, {"r_b_c", drop_count_}, {"r_b_v", drop_value_}};

      // Three of the cast open a map and one more joins every ten miles until all are in. With a
      // cast of 6, mile 4 draws from 3 and its slots get entries 1, 2, 0, 1; mile 12 draws from 4
      // and gets 0, 1, 2, 3.
      const int on_stage = std::min<int>(cast.size(), OPENING_CAST + mile / NEWCOMER_EVERY);
      for (int slot = 0; slot < WAVE_SLOTS; ++slot) {
        row[fmt::format("e{}_i", slot + 1)] = cast[(mile + slot) % on_stage];
      }

      // A multiple of 100 is also one of 5, so the dragon has to be tested first. The stage counts
      // along the whole road, while mile starts again at 0 in each map.
      if (stage % DRAGON_EVERY == 0) {
        row["b_i"] = dragon_of(map["dragon"]);
      } else if (stage % BIG_BOSS_EVERY == 0) {
        // These stages are five apart, so mile / 5 rises by one from each to the next: on a map
        // that begins at stage 1, miles 4, 9 and 14 ask for entries 0, 1 and 2, wrapping round at
        // the list's end.
        row["b_i"] = big_bosses[mile / BIG_BOSS_EVERY % big_bosses.size()];
      } else {
        row["b_i"] = bosses[mile % bosses.size()];
      }
      stages_.push_back(std::move(row));
    }
    // Tested after the whole map is laid, when the size is the road's length so far: a map with a
    // dragon may end on 100 or 200, not on 150.
    if (map.has("dragon") && stages_.size() % DRAGON_EVERY != 0) {
      map.report(fmt::format("has a dragon but ends on mile {}", stages_.size()));
    }
  }

  const json& stages() const { return stages_; }

 private:
  std::optional<int> kind_of(const source& name) const {
    const auto found = std::ranges::find(monster_ids_, name.text());
    if (found != monster_ids_.end()) return static_cast<int>(found - monster_ids_.begin());
    name.report("there is no monster \"" + name.text() + "\"");
    return std::nullopt;
  }

  /// Never empty.
  std::vector<int> kinds_of(const source& names) const {
    std::vector<int> kinds;
    for (const source& name : names.list()) {
      // An unknown name becomes kind 0, which is no dragon, so the next line does not report it
      // again.
      kinds.push_back(kind_of(name).value_or(0));
      if (is_dragon(kinds.back())) name.report("a dragon only comes on a hundredth mile");
    }
    // The caller takes remainders by the list's size, and an empty list would make that a division
    // by zero.
    return kinds.empty() ? std::vector{0} : kinds;
  }

  int dragon_of(const source& name) const {
    // The fallback is itself a dragon, so an unknown name is not reported a second time below.
    const int kind = kind_of(name).value_or(DRAGON);
    if (!is_dragon(kind)) name.report("\"" + name.text() + "\" is no dragon");
    return kind;
  }

  std::vector<std::string> monster_ids_;
  int drop_count_;
  double drop_value_;
  json stages_ = json::array();
};

}  // namespace

world_tables build_world(workshop& shop) {
  world_tables world{json::array(), json::array(), {}};

  const source monster_file = shop.tree.open("tables/monsters.json");
  const std::vector<source> monsters = monster_file.list();
  // Kinds count from 0, so kind 69 needs at least 70 monsters.
  if (monsters.size() <= LAST_SMALL_DRAGON) monster_file.report("must hold the kinds 59 to 69: dragons and gold box");
  for (const source& monster : monsters) world.monsters.push_back(monster_row(shop, monster, world.monsters.size()));

  const source map_file = shop.tree.open("tables/maps.json");
  const std::vector<source> maps = map_file["maps"].list();
  road_builder road(workshop::ids_of(monsters), map_file["boss_drops"]);
  for (const std::string& id : workshop::ids_of(maps)) {
    // The ids must come one for each map and in list order, since this index also picks the map
    // and its picture, 0.jpg for the first.
    const int index = static_cast<int>(world.maps.size());
    json row = {{"i", index}};
    shop.words.add_to(row, "n", "maps." + id);
    shop.require_picture(maps[index], fmt::format("full_img/game/{}.jpg", index));
    world.maps.push_back(std::move(row));
    road.add_map(maps[index], index);
  }
  world.stages = road.stages();
  return world;
}

}  // namespace qm::pack::tables
