// The tables of what makes the player stronger: mercenaries, buffs, items, skills and achievements.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <regex>

#include "pack/tables/builders.hpp"

namespace qm::pack::tables {
namespace {

constexpr int MILESTONE_GROUPS = 5;
constexpr int GROUP_SIZE = 5;
// 5000 / (5 * 5) = 200, so even 25 steps of the greatest size end at level 5000.
constexpr int MAX_MILESTONE_STEP = 5000 / (MILESTONE_GROUPS * GROUP_SIZE);

constexpr int BUFF_COUNT = 6;
constexpr int SKILL_COUNT = 5;
constexpr int GEM_SKILL = 4;
constexpr int MAX_MINUTES = 24 * 60;
constexpr int MAX_RESURRECTIONS = 100;

/// A smaller step would be rounded away at every level.
constexpr double SMALLEST_STEP = 0.5;

enum class item_kind { timed, upgrade, bought };

/// The game gives each item its meaning by number, and finds its numbers under this prefix in the formula table.
struct item_slot {
  item_kind kind;
  const char* prefix;
};

// The position is the item's index and must match the order of entries in the source file. Bought
// items have no prefix because build_items returns before it would be used.
constexpr std::array<item_slot, 9> ITEM_SLOTS{{
    {item_kind::timed, "i1"},
    {item_kind::timed, "i2"},
    {item_kind::upgrade, "i3"},
    {item_kind::upgrade, "i4"},
    {item_kind::bought, ""},
    {item_kind::bought, ""},
    {item_kind::upgrade, "i_b"},
    {item_kind::upgrade, "i_c"},
    {item_kind::upgrade, "i_h"},
}};

// The position is the kind's number in the rows, and the text is both the key in the achievements
// file and part of the text path, so reordering changes the shipped indexes.
constexpr std::array ACHIEVEMENT_KINDS{"resurrections", "taps",  "distance", "monsters", "big_bosses", "dragons",
                                       "levels",        "flies", "company",  "gold",     "dps"};
constexpr std::array RANKS{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
// Must stay at least as large as the number of ranks, or the indexes of neighbouring kinds would
// collide.
constexpr int INDEXES_PER_KIND = 100;

/// Adds an entry's own fields to its row, and tells what its description may hold.
using row_filler = std::function<placeholders(json& row, const source& entry, int index)>;

/// Buffs, items and skills: a fixed number of rows, each with a name, a description and an icon.
json build_icon_table(workshop& shop, const std::string& noun, std::size_t count, const row_filler& fill) {
  // list_of gives exactly `count` entries, absent ones included, so `entries[index]` below is in
  // range and the table keeps its number of rows even when the source is too short or too long.
  const std::vector<source> entries = shop.tree.open("tables/" + noun + "s.json").list_of(count);
  json rows = json::array();
  for (const std::string& id : workshop::ids_of(entries)) {
    const int index = static_cast<int>(rows.size());
    json row = {{"i", index}};
    // Runs before the texts are added, because the filler decides which placeholders the
    // description may hold. It also writes its numbers into the formula record as a side effect.
    const placeholders allowed = fill(row, entries[index], index);
    // An absent entry has an empty id, and looking up its texts would add complaints about paths
    // such as "buffs..name" to the one already made about the list.
    if (entries[index].exists()) {
      shop.words.add_to(row, "n", fmt::format("{}s.{}.name", noun, id));
      shop.words.add_to(row, "d", fmt::format("{}s.{}.description", noun, id), allowed);
    }
    shop.require_picture(entries[index], fmt::format("overview_img/{}/{}", noun, index));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Writes a start value and the growth per step under two keys: prefix "b1_c" gives "b1_c_s" and
// "b1_c_o". The prefix must be unique, since a second ladder with the same one would overwrite the
// first.
void add_ladder(json& formula, const std::string& prefix, const source& ladder, double smallest_step) {
  formula[prefix + "_s"] = ladder["start"].positive();
  formula[prefix + "_o"] = ladder["step"].at_least(smallest_step);
}

void add_milestone(json& row, int number, int level, const source& bonus) {
  // One of the two groups matches, which tells the kinds apart. "x3" gives p_i 0 and p_v 3; "+5%"
  // gives p_i 1 and p_v 5. With four digits at most and no leading zero, the value lies from 1 to
  // 9999 and std::stoi cannot overflow.
  static const std::regex FORM(R"(x([1-9]\d{0,3})|\+([1-9]\d{0,3})%)");
  const std::string text = bonus.text();
  std::smatch match;
  if (!std::regex_match(text, match, FORM)) return bonus.report(R"(must read like "x3" or "+5%")");

  const bool is_gold = match[2].matched;
  row[fmt::format("p_l{}", number)] = level;
  row[fmt::format("p_i{}", number)] = is_gold ? 1 : 0;
  row[fmt::format("p_v{}", number)] = std::stoi(match[is_gold ? 2 : 1]);
}

// Writes 25 milestones, repeating the last group when the pattern has fewer than five. With two
// groups whose "every" is 10 and 20, the first five stand at levels 10 to 50, the next five at 70
// to 150, and the remaining groups go on in steps of 20 up to level 450.
void add_milestones(json& row, const source& pattern) {
  const std::vector<source> groups = pattern.list();
  // list has reported the problem already, and `groups.size() - 1` below would wrap around for an
  // empty list.
  if (groups.empty()) return;
  // Goes on after the report; the surplus groups are not read.
  if (groups.size() > MILESTONE_GROUPS) pattern.report(fmt::format("has more than {} groups", MILESTONE_GROUPS));

  int number = 0;
  int level = 0;
  for (std::size_t i = 0; i < MILESTONE_GROUPS; ++i) {
    const source& group = groups[std::min(i, groups.size() - 1)];
    for (const source& bonus : group["bonuses"].list_of(GROUP_SIZE)) {
      // The level runs on across groups, so "every" is the distance from the milestone before, not
      // a level in itself. Its minimum of 1 keeps the levels strictly rising.
      level += group["every"].integer(1, MAX_MILESTONE_STEP);
      add_milestone(row, ++number, level, bonus);
    }
  }
}

json achievement_row(workshop& shop, int kind, int rank, const source& goal) {
  // A bad count is reported and becomes 1, so the row can still be built.
  const double count = goal["count"].positive();
  // Gold wins when a goal names both rewards. When it names neither, the gems are read and
  // reported as missing.
  const bool pays_gold = goal.has("gold");
  // Kind 2 at rank 3 gets index 203. The index depends on kind and rank alone, not on the row's
  // place in the list.
  json row = {{"i", kind * INDEXES_PER_KIND + rank},
              {"t", kind},
              {"c", count},
              {"r_t", pays_gold ? 0 : 1},
              {"r_c", goal[pays_gold ? "gold" : "gems"].positive()}};

  const std::string path = fmt::format("achievements.{}.", ACHIEVEMENT_KINDS[kind]);
  const placeholders numbers{.values = {{"rank", RANKS[rank]}, {"count", fmt::format("{:.0f}", count)}}};
  shop.words.add_to(row, "n", path + "name", numbers);
  // A count of one has a text of its own, so that languages can use the singular.
  shop.words.add_to(row, "d", path + (count == 1 ? "description_of_one" : "description"), numbers);
  return row;
}

}  // namespace

// A mercenary's index is its position in "company", and the picture is looked up by that number,
// so inserting one in the middle shifts the pictures of those after it. The rows also go to
// build_formula, which needs them finished.
json build_mercenaries(workshop& shop) {
  const source file = shop.tree.open("tables/mercenaries.json");
  const std::vector<source> company = file["company"].list();
  json rows = json::array();
  for (const std::string& id : workshop::ids_of(company)) {
    const std::size_t index = rows.size();
    json row = {{"i", index}, {"b_type", index == 0 ? 0 : 1}};
    shop.words.add_to(row, "n", "mercenaries." + id + ".name");
    shop.words.add_to(row, "j", "mercenaries." + id + ".job");
    shop.words.add_to(row, "d", "mercenaries." + id + ".story");
    // The mercenary names a pattern from the file's shared "milestones" object, so several can use
    // the same one. An unknown name is reported as a missing key and leaves the row without
    // milestones.
    add_milestones(row, file["milestones"][company[index]["milestones"].text()]);
    shop.require_picture(company[index], fmt::format("overview_img/levelup/{}", index));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Buff 2, for example, puts its cost under "b2_c_s" and "b2_c_o" and its effect under "b2_b_s" and
// "b2_b_o" in the shared formula record.
json build_buffs(workshop& shop) {
  return build_icon_table(shop, "buff", BUFF_COUNT, [&](json&, const source& buff, int index) -> placeholders {
    if (index == 0) return {};  // The resurrection has no levels.
    add_ladder(shop.formula, fmt::format("b{}_c", index), buff["cost"], SMALLEST_STEP);
    add_ladder(shop.formula, fmt::format("b{}_b", index), buff["effect"], 0.1);  // A buff keeps one decimal.
    return {.filled_by_game = 1};
  });
}

json build_items(workshop& shop) {
  return build_icon_table(shop, "item", ITEM_SLOTS.size(),
                          [&](json& row, const source& item, int index) -> placeholders {
                            const item_kind kind = ITEM_SLOTS[index].kind;
                            const std::string prefix = ITEM_SLOTS[index].prefix;
                            row["i_u"] = kind == item_kind::upgrade;
                            // Other kinds get 0, and their "minutes" are not read.
                            row["du"] = kind == item_kind::timed ? item["minutes"].integer(1, MAX_MINUTES) : 0;
                            if (kind == item_kind::bought) return {};
                            if (kind == item_kind::timed) {
                              // A timed item has a fixed price rather than a ladder, and it may be
                              // free.
                              shop.formula[prefix + "_c"] = item["price"].at_least(0);
                              return {.filled_by_game = index == 0 ? 2 : 1};  // Only the first has a factor to show.
                            }
                            add_ladder(shop.formula, prefix + "_c", item["cost"], SMALLEST_STEP);
                            add_ladder(shop.formula, prefix + "_b", item["effect"], SMALLEST_STEP);
                            return {.filled_by_game = 1};
                          });
}

json build_skills(workshop& shop) {
  return build_icon_table(shop, "skill", SKILL_COUNT, [&](json& row, const source& skill, int index) {
    placeholders allowed{.filled_by_game = 1};
    // Reads a number and also offers it to the description under its own name, so that "{effect}"
    // in the text shows the value that goes into the table.
    const auto quoted = [&](const std::string& name) {
      const double value = skill[name].at_least(0);
      allowed.values[name] = fmt::format("{}", value);
      return value;
    };
    row["r_c"] = skill["resurrections"].integer(0, MAX_RESURRECTIONS);
    row["ct"] = skill["cooldown_minutes"].integer(0, MAX_MINUTES);
    row["du"] = skill["seconds"].at_least(0);
    row["e"] = quoted("effect");
    // This skill alone has a price and a range, and their names become placeholders for its
    // description too.
    if (index == GEM_SKILL) {
      shop.formula["s_p_b"] = quoted("price");
      shop.formula["s_p_r_min"] = quoted("min");
      shop.formula["s_p_r_max"] = quoted("max");
      // Compares the values as written. A missing one reads as 1, but a report on an absent "max"
      // stays silent, so its absence is listed once.
      if (skill["max"].number() < skill["min"].number()) skill["max"].report("must not be below min");
    }
    return allowed;
  });
}

json build_achievements(workshop& shop) {
  const source file = shop.tree.open("tables/achievements.json");
  std::vector<std::vector<source>> goals;
  for (const char* kind : ACHIEVEMENT_KINDS) {
    goals.push_back(file[kind].list());
    // Surplus goals get no row, because the loop below ends with the last rank.
    if (goals.back().size() > RANKS.size()) file[kind].report(fmt::format("has more than {} goals", RANKS.size()));
  }

  // Rank by rank, so that the list begins with what a new player can reach.
  json rows = json::array();
  for (std::size_t rank = 0; rank < RANKS.size(); ++rank) {
    for (std::size_t kind = 0; kind < goals.size(); ++kind) {
      // Kinds may have different numbers of goals; one that has run out drops out of the later
      // rounds.
      if (rank >= goals[kind].size()) continue;
      const source& goal = goals[kind][rank];
      // Equal counts are refused as well: two ranks would otherwise be reached at the same moment.
      if (rank > 0 && goal["count"].number() <= goals[kind][rank - 1]["count"].number()) {
        goal.report("must ask for more than the goal before it");
      }
      rows.push_back(achievement_row(shop, kind, rank, goal));
    }
  }
  return rows;
}

}  // namespace qm::pack::tables
