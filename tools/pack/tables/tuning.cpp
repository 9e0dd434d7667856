// The two tables of a single record: config and formula.

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <span>

#include "pack/tables/builders.hpp"

namespace qm::pack::tables {
namespace {

// Copies the numbers of two source files into one record each, under their shipped keys, and
// checks them on the way. The field tables drive the copying and give each number its range. The
// formula then gets a second check: growth_check walks the chains of hp, gold, prices and damage
// to the last stage or level and reports the field behind an amount that stalls or overflows. That
// needs the finished stage and mercenary rows, so both are built before the formula.
constexpr int MAX_WAVES = 5;  // A stage row has four slots and the boss.
constexpr int MAX_LEVEL = 5000;
constexpr int LAST_LINEAR_HERO_LEVEL = 10;
constexpr int LAST_ROOKIE = 4;

enum class range { positive, not_negative, percent };

/// A number's name in the source and its key in the shipped record.
struct field {
  const char* name;
  const char* key;
  // An entry that names no range must be positive, so a number that may be zero has to say
  // not_negative or percent.
  range allowed = range::positive;
};

constexpr field CONFIG_FIELDS[] = {
    {"time_battle_sec", "t_b_s"},
    {"dragon_time_battle_sec", "d_t_b_s"},
    {"small_dragon_hp_ratio", "ld_h_r"},
    {"dragon_heart_add_ratio", "dh_a_r"},
    {"critical_percent", "c_p", range::percent},
    {"critical_multiplier", "c_m"},
    {"gold_box_percent", "g_b_p", range::percent},
    {"gold_box_multiplier", "g_b_o"},
    {"max_idle_sec", "m_i_s", range::not_negative},
    {"ad_gold_divisor", "a_b_m"},
    {"ad_cooltime_sec", "a_b_ct", range::not_negative},
    {"fly_appear_percent", "mo_a_r", range::percent},
    {"fly_appear_cooltime_sec", "mo_a_c"},
};

constexpr field FORMULA_FIELDS[] = {
    {"monster_hp_start", "m_h_s"},
    {"monster_hp_offset", "m_h_o"},
    {"monster_gold_start", "m_g_s"},
    {"monster_gold_offset", "m_g_o"},
    {"boss_formula1", "b_f1"},
    {"boss_formula2", "b_f2", range::not_negative},
    {"boss_formula3", "b_f3"},
    {"boss_formula4", "b_f4", range::not_negative},
    {"big_boss_formula1", "bb_f1"},
    {"big_boss_formula2", "bb_f2", range::not_negative},
    {"hero_damage_start", "h_d_s"},
    {"hero_damage_offset1", "h_d_o1"},
    {"hero_damage_offset2", "h_d_o2"},
    {"mercenary_damage_start", "me_d_s"},
    {"mercenary_damage_formula1", "me_d_f1"},
    {"mercenary_damage_formula2", "me_d_f2"},
    {"hero_lv1_cost_start", "h_c_lv1_s"},
    {"hero_lv1_cost_formula1", "h_c_lv1_f1"},
    {"hero_lv1_cost_formula2", "h_c_lv1_f2"},
    {"hero0_cost_formula1", "h0_c_r_f1"},
    {"hero_rookie_cost_formula1", "h_c_r_f1"},
    {"hero_cost_formula1", "h_c_f1"},
    {"hero_cost_offset_when_passive_levelup", "h_c_o"},
    {"rebirth_x2_cost", "re_x2_c"},
    {"rebirth_with_gold_cost", "re_w_g_c"},
    {"rebirth_min_lv", "re_l_min"},
    {"rebirth_max_lv", "re_l_max"},
    {"rebirth_formula1", "re_f1"},
    {"rebirth_formula2", "re_f2"},
    {"rebirth_formula3", "re_f3"},
};

// Percent is held at both ends, with 0 and 100 allowed. A value above 100 is reported and still
// returned.
double read(const source& number, range allowed) {
  const double value = allowed == range::positive ? number.positive() : number.at_least(0);
  if (allowed == range::percent && value > 100) number.report("must be at most 100");
  return value;
}

void copy_fields(json& record, const source& file, std::span<const field> fields) {
  for (const field& each : fields) record[each.key] = read(file[each.name], each.allowed);
}

void add_fly_rewards(json& record, const source& rewards) {
  int number = 0;
  double total_percent = 0;
  for (const source& reward : rewards.list_of(2)) {
    const std::string prefix = fmt::format("mo_r{}_", ++number);
    const double percent = read(reward["percent"], range::percent);
    total_percent += percent;
    record[prefix + "r"] = percent;
    record[prefix + "i"] = reward["kind"].one_of({"gold", "key", "gem"});
    record[prefix + "v"] = reward["amount"].positive();
  }
  // The sum may stay below 100 but not pass it: 60 and 30 are accepted, 60 and 50 are reported.
  if (total_percent > 100) rewards.report("the chances add up to more than 100");
}

/// Walks the game's chains of amounts to their ends. The game rounds after every step, so a factor too close to 1
/// leaves a small amount stuck for ever, and one too large overflows long before anybody plays that far.
class growth_check {
 public:
  explicit growth_check(const source& formula) : formula_(formula) {}

  // Stage 1 has the start amounts, so the last stage is last_stage - 1 steps away. The gold chain
  // is walked only for its reports, while the end of the hp chain goes into the product below.
  void check_stages(int last_stage) const {
    multiply(number("monster_gold_start"), last_stage - 1, "monster_gold_offset");
    const double hp = multiply(number("monster_hp_start"), last_stage - 1, "monster_hp_offset");
    // The boss factor never falls from one stage to the next, so testing stage 1 covers the later
    // ones.
    if (boss_factor(1) < 1) formula_["boss_formula1"].report("makes the first boss weaker than its waves");
    const double big_boss_factor = std::pow(number("big_boss_formula1"), last_stage * number("big_boss_formula2"));
    require_finite(hp * boss_factor(last_stage) * big_boss_factor, "big_boss_formula1");
  }

  // Hire price and damage carry over from row to row, so the rows must come in rising order of
  // "i". Row 0 keeps the starting price. Damage first grows at row 2, which leaves row 1 with
  // mercenary_damage_start.
  void check_company(const json& mercenaries) const {
    double hire_price = number("hero_lv1_cost_start");
    double dps = number("mercenary_damage_start");
    for (const json& row : mercenaries) {
      const int index = row["i"];
      if (index >= 1) hire_price = next_in_company(hire_price, index, "hero_lv1_cost_formula");
      if (index >= 2) dps = next_in_company(dps, index, "mercenary_damage_formula");

      const char* price_factor = index == 0             ? "hero0_cost_formula1"
                                 : index <= LAST_ROOKIE ? "hero_rookie_cost_formula1"
                                                        : "hero_cost_formula1";
      multiply(hire_price, MAX_LEVEL - 1, price_factor);

      const double damage = index == 0 ? top_tap_damage() : dps * MAX_LEVEL;
      require_finite(damage * milestone_factor(row), index == 0 ? "hero_damage_offset2" : "mercenary_damage_formula1");
    }
  }

 private:
  double number(const std::string& name) const { return formula_[name].number(); }

  void require_finite(double amount, const std::string& culprit) const {
    if (!std::isfinite(amount)) formula_[culprit].report("makes an amount infinite");
  }

  /// After a fault the chain's start stands in for its end, so that what builds on it is not blamed as well.
  double walk(double start, int steps, const std::string& culprit, const std::function<double(double)>& step) const {
    double amount = start;
    for (int i = 0; i < steps; ++i) {
      // Rounds half up: 10 times 1.04 is 10.4 and falls back to 10, which is reported as stuck,
      // while 10 times 1.06 becomes 11.
      const double next = std::floor(step(amount) + 0.5);
      require_finite(next, culprit);
      if (next <= amount) formula_[culprit].report(fmt::format("does not make {} grow, once rounded", amount));
      // Infinity and NaN pass the first comparison, so the second test is what ends the walk for
      // them.
      if (next <= amount || !std::isfinite(next)) return start;
      amount = next;
    }
    return amount;
  }

  double multiply(double start, int steps, const std::string& factor_name) const {
    return walk(start, steps, factor_name, [factor = number(factor_name)](double amount) { return amount * factor; });
  }

  double next_in_company(double previous, int index, const std::string& formula) const {
    // With formula1 = 2, formula2 = 0.5 and index 3 the factor is 2 to the power of 0.5 * 4, which
    // is 4, so 100 becomes 400.
    const double factor = std::pow(number(formula + "1"), number(formula + "2") * (index + 1));
    return walk(previous, 1, formula + "1", [=](double amount) { return amount * factor; });
  }

  // The arctangent stays between -pi/2 and pi/2, which keeps the factor within boss_formula1 plus
  // or minus half of boss_formula4. With 3, 50, 10 and 2 as the four numbers it is 3 at stage 50
  // and nears 4 far beyond. boss_formula3 is the divisor and must not be zero.
  double boss_factor(int stage) const {
    const double angle = std::atan((stage - number("boss_formula2")) / formula_["boss_formula3"].positive());
    return number("boss_formula1") + angle * number("boss_formula4") / std::numbers::pi;
  }

  // Nine additions lead from level 1 to level 10, then 4990 multiplications to level 5000. A start
  // of 5 and an offset of 3 give 32 at level 10.
  double top_tap_damage() const {
    const double linear = walk(number("hero_damage_start"), LAST_LINEAR_HERO_LEVEL - 1, "hero_damage_offset1",
                               [step = number("hero_damage_offset1")](double amount) { return amount + step; });
    return multiply(linear, MAX_LEVEL - LAST_LINEAR_HERO_LEVEL, "hero_damage_offset2");
  }

  // Multiplies the "p_v" values whose "p_i" is 0 and stops at the first missing number, so the
  // numbering must have no gaps. A 2 with "p_i1" = 0 and a 3 with "p_i2" = 1 give 2; a row with
  // none gives 1.
  static double milestone_factor(const json& row) {
    double factor = 1;
    for (int n = 1; row.contains(fmt::format("p_v{}", n)); ++n) {
      if (row[fmt::format("p_i{}", n)] == 0) factor *= row[fmt::format("p_v{}", n)].get<double>();
    }
    return factor;
  }

  source formula_;
};

}  // namespace

json build_config(workshop& shop) {
  const source file = shop.tree.open("tables/config.json");
  json record = {{"w_p_s", file["wave_per_stage"].integer(1, MAX_WAVES)}};
  copy_fields(record, file, CONFIG_FIELDS);
  add_fly_rewards(record, file["fly_rewards"]);
  return json::array({record});
}

json build_formula(workshop& shop, const json& stages, const json& mercenaries) {
  const source file = shop.tree.open("tables/formula.json");
  // Fills the workshop's own record, which keeps the values after this returns; the returned table
  // holds a copy.
  copy_fields(shop.formula, file, FORMULA_FIELDS);

  const growth_check growth(file);
  growth.check_stages(static_cast<int>(stages.size()));
  growth.check_company(mercenaries);
  return json::array({shop.formula});
}

}  // namespace qm::pack::tables
