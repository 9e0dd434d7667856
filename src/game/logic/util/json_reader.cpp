/*
 * Reads parsed JSON through a pointer to a value it does not own, so the document must outlive the
 * readers taken from it. Looking up a key gives another reader, empty when nothing matches, so
 * lookups chain without checks in between. Both integer() forms and the last test of truth() rest
 * on number(), and values() builds on indexed_values() to put index-named entries first.
 */
#include "game/logic/util/json_reader.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/runtime/numbers.hpp"

namespace qm::logic::util {

namespace {

// Nine digits keep the result below 1,000,000,000, so std::stoi cannot overflow. Signs and spaces
// are refused, but leading zeros pass: "007" gives 7.
std::optional<int> parse_index(std::string_view name) {
  constexpr std::size_t MAX_DIGITS = 9;
  if (name.empty() || name.size() > MAX_DIGITS || name.find_first_not_of("0123456789") != name.npos) return {};
  return std::stoi(std::string(name));
}

/// JSON's own grammar, unlike `strtod`, does not depend on the locale.
double parse_number(const std::string& text) {
  // With exceptions turned off, a failed parse gives a discarded value, which is not a number and
  // so ends as 0. "12px", "+5" and "007" all fail this way.
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  return parsed.is_number() ? parsed.get<double>() : 0;
}

}  // namespace

json_reader::operator bool() const { return value_ && !value_->is_null(); }

json_reader json_reader::operator[](std::string_view key) const {
  if (!value_) return {};
  if (value_->is_array()) {
    const auto position = parse_index(key);
    return position && std::cmp_less(*position, value_->size()) ? json_reader((*value_)[*position]) : json_reader();
  }
  // On a value that is not an object, find() gives end() instead of throwing, so a key asked of a
  // string or number yields an empty reader.
  const auto found = value_->find(key);
  return found == value_->end() ? json_reader() : json_reader(*found);
}

double json_reader::number() const {
  if (!value_) return 0;
  if (value_->is_number()) return std::isfinite(value_->get<double>()) ? value_->get<double>() : 0;
  if (value_->is_boolean()) return value_->get<bool>() ? 1 : 0;
  return value_->is_string() ? parse_number(text()) : 0;
}

int json_reader::integer() const { return to_int32(number()); }

// Clamping comes before the conversion, so an oversized number lands on a bound. low must not
// exceed high.
int json_reader::integer(int low, int high) const { return to_int32(std::clamp<double>(number(), low, high)); }

bool json_reader::truth() const {
  if (!*this) return false;
  // Text counts by its length alone, so "0" and "false" are true, as are an empty array and an
  // empty object.
  return value_->is_structured() || !text().empty() || number() != 0;
}

std::string json_reader::text() const { return value_ && value_->is_string() ? value_->get<std::string>() : ""; }

std::vector<json_reader> json_reader::values() const {
  std::vector<json_reader> found;
  if (!value_ || !value_->is_structured()) return found;
  for (const auto& [index, each] : indexed_values()) found.push_back(each);
  for (const auto& each : value_->items()) {
    if (!parse_index(each.key()) && !each.value().is_null()) found.emplace_back(each.value());
  }
  return found;
}

std::vector<std::pair<int, json_reader>> json_reader::indexed_values() const {
  std::vector<std::pair<int, json_reader>> found;
  if (!value_ || !value_->is_structured()) return found;
  for (const auto& each : value_->items()) {
    // For an array, items() gives the position as the key, so arrays and objects share this path.
    // "01" and "1" are both index 1 and both stay.
    const auto index = parse_index(each.key());
    if (index && !each.value().is_null()) found.emplace_back(*index, each.value());
  }
  // An object keeps its members by name, which puts "10" before "2".
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return found;
}

}  // namespace qm::logic::util
