#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::logic::util {

/// A view of one value of a table or a saved record that never fails: what is absent or of the wrong type reads as 0,
/// false or "".
class json_reader {
 public:
  json_reader() = default;
  json_reader(const nlohmann::json& value) : value_(&value) {}

  /// Whether the value is there and not null.
  explicit operator bool() const;

  /// An object's member, or an array's element by its decimal position.
  json_reader operator[](std::string_view key) const;

  /// Always finite. A text that spells a number counts as that number.
  double number() const;
  int integer() const;
  /// The whole part, held within the bounds.
  int integer(int low, int high) const;
  bool truth() const;
  std::string text() const;

  /// The elements or members that are not null: first those that are named by a decimal index, in its order.
  std::vector<json_reader> values() const;
  /// Those of them that are named by a decimal index, each with that index.
  std::vector<std::pair<int, json_reader>> indexed_values() const;

 private:
  const nlohmann::json* value_ = nullptr;
};

}  // namespace qm::logic::util
