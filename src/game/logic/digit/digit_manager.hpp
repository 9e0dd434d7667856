#pragma once

#include <string>

#include "engine/runtime/singleton.hpp"

namespace qm::logic::digit {

/// Writes amounts short enough for a button.
class digit_manager : public singleton<digit_manager> {
 public:
  /// "12.3a" for 12345, with letters for the powers of 1000. The decimal never rounds up into the digit before it.
  std::string make_convert_value(double value, bool need_add_point_0 = false) const;
  /// The ordinal ending of a count: "ST" for 1.
  std::string make_unit(int count) const;

 private:
  friend singleton;
  digit_manager() = default;
};

}  // namespace qm::logic::digit
