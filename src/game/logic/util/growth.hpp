#pragma once

#include <map>

#include "engine/runtime/numbers.hpp"

namespace qm::logic::util {

/// What a price or an effect is where there is none, such as above the maximum level.
inline constexpr double NO_VALUE = -1;

/// `start` at level 1, multiplied by `factor` and rounded for each further level.
inline double compound(double start, double factor, int level) {
  for (int reached = 1; reached < level; ++reached) start = round_half_up(start * factor);
  return start;
}

/// A value that grows by the same offset with every level.
struct linear_growth {
  double start = 0;
  double offset = 0;

  /// Rounds after every level but the first.
  double rounded_at(int level) const {
    double value = start;
    for (int reached = 1; reached < level; ++reached) value = round_half_up(value + offset);
    return value;
  }
};

inline double add_percent(double value, double percent) { return value + value * percent * 0.01; }

/// Values by index and level.
class value_cache {
 public:
  bool is_exist_dic_value(int index, int level) const {
    const auto levels = values_.find(index);
    return levels != values_.end() && levels->second.contains(level);
  }

  double get_dic_value(int index, int level) const {
    return is_exist_dic_value(index, level) ? values_.at(index).at(level) : NO_VALUE;
  }

  void set_dic_value(int index, int level, double value) { values_[index][level] = value; }

  /// False when the index had no values.
  bool remove(int index) { return values_.erase(index) > 0; }
  void clear() { values_.clear(); }

 private:
  std::map<int, std::map<int, double>> values_;
};

/// The prices of a growth system's levels, as far as they have been asked for.
class cost_cache {
 public:
  bool is_cost_exist(int index, int level) const { return costs_.is_exist_dic_value(index, level); }
  double get_cost(int index, int level) const { return costs_.get_dic_value(index, level); }
  void set_cost(int index, int level, double cost) { costs_.set_dic_value(index, level, cost); }

 protected:
  void clear_costs() { costs_.clear(); }

 private:
  value_cache costs_;
};

/// The same for what the levels of a buff or an item give.
class buff_cache {
 public:
  bool is_buff_exist(int index, int level) const { return buffs_.is_exist_dic_value(index, level); }
  double get_buff(int index, int level) const { return buffs_.get_dic_value(index, level); }
  void set_buff(int index, int level, double buff) { buffs_.set_dic_value(index, level, buff); }

 private:
  value_cache buffs_;
};

}  // namespace qm::logic::util
