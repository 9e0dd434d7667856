/*
 * Writes large amounts as a short number with a letter suffix, and picks the ordinal ending for a
 * count. Neither method keeps state; make_unit depends on the language currently set in
 * lang_manager.
 */
#include "game/logic/digit/digit_manager.hpp"

#include <fmt/core.h>
#include <algorithm>

#include "engine/runtime/numbers.hpp"
#include "game/logic/lang/lang_manager.hpp"

namespace qm::logic::digit {

namespace {

/// "a" to "z", "A" to "Z", then the same letters doubled, tripled and so on.
std::string suffix_of(int groups) {
  // Needs at least one group, since 0 would wrap around to a huge position. Group 1 gives "a", 52
  // gives "Z", and 53 gives "aa".
  constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::size_t position = groups - 1;
  return std::string(position / LETTERS.size() + 1, LETTERS[position % LETTERS.size()]);
}

}  // namespace

std::string digit_manager::make_convert_value(double value, bool need_add_point_0) const {
  if (std::isnan(value)) return need_add_point_0 ? "NaN.0" : "NaN";
  if (std::isinf(value)) return "MAX";

  double leading = round_half_up(value);
  // Amounts below 1000 have no suffix and ignore need_add_point_0. The test for 0 also catches a
  // negative zero, which would print as "-0".
  if (value < 1000) return leading == 0 ? "0" : fmt::format("{:.0f}", leading);

  int groups = 0;
  double following = 0;
  // Each pass drops three digits and keeps the last ones dropped: 12345 leaves 12 with 345
  // following, in one group.
  for (; leading >= 1000; ++groups) {
    following = std::fmod(leading, 1000);
    leading = std::floor(leading / 1000);
  }
  // The cap holds back a carry: for 1999960 the following 999 rounds to 10, and the result stays
  // "1.9b".
  const int decimal = std::min(9, to_int32(round_half_up(following / 100)));
  if (decimal == 0 && !need_add_point_0) return fmt::format("{}{}", to_int32(leading), suffix_of(groups));
  return fmt::format("{}.{}{}", to_int32(leading), decimal, suffix_of(groups));
}

std::string digit_manager::make_unit(int count) const {
  if (lang_manager::getInstance().lang_type() == lang_enum::LANG_KOR) return "번";
  // 11, 12 and 13 take "TH", and so does 111, while 21 takes "ST".
  const bool is_teen = count % 100 / 10 == 1;
  switch (is_teen ? 0 : count % 10) {
    case 1: return "ST";
    case 2: return "ND";
    case 3: return "RD";
    default: return "TH";
  }
}

}  // namespace qm::logic::digit
