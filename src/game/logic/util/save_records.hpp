#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace qm::logic::util {

/// The saved form of a record book: one member for each record, named by its index.
template <class Info>
nlohmann::json save_records(const std::map<int, Info>& records) {
  auto saved = nlohmann::json::object();
  for (const auto& [index, info] : records) saved[std::to_string(index)] = info.save();
  return saved;
}

}  // namespace qm::logic::util
