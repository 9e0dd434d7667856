#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm::logic::util {

/// Empty fields stay, so there is always at least one.
inline std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> fields(1);
  for (const char each : text) {
    if (each == separator) {
      fields.emplace_back();
    } else {
      fields.back() += each;
    }
  }
  return fields;
}

}  // namespace qm::logic::util
