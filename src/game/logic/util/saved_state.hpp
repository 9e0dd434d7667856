#pragma once

#include "game/logic/util/json_reader.hpp"

namespace qm::logic::util {

/// A module whose state lives in a save slot.
class saved_state {
 public:
  virtual ~saved_state() = default;

  virtual nlohmann::json save() const = 0;
  /// False, with nothing changed, when there is no record.
  virtual bool load(json_reader record) = 0;
};

}  // namespace qm::logic::util
