#pragma once

#include <map>

#include "game/logic/util/saved_state.hpp"

namespace qm::logic::util {

/// The player's records of one growth system, by the index of their table row. A record is made on first use.
template <class Info>
class record_book : public saved_state {
 public:
  const std::map<int, Info>& data() const { return records_; }

  /// Null without a record.
  const Info* get_info(int index) const {
    const auto found = records_.find(index);
    return found == records_.end() ? nullptr : &found->second;
  }

  bool load(json_reader saved) override {
    if (!saved) return false;
    records_.clear();
    for (const auto& [index, fields] : saved.indexed_values()) record(index).load(fields);
    return true;
  }

 protected:
  Info& record(int index) { return records_.try_emplace(index, index).first->second; }
  std::map<int, Info>& records() { return records_; }

  /// What a record's getter gives, or `fallback` without a record.
  template <class Value>
  Value ask(int index, Value (Info::*getter)() const, Value fallback = {}) const {
    const Info* info = get_info(index);
    return info ? (info->*getter)() : fallback;
  }

 private:
  std::map<int, Info> records_;
};

}  // namespace qm::logic::util
