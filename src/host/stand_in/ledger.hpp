#pragma once

#include <map>
#include <set>
#include <string>

namespace qm::stand_in {

/// By the board's id.
using best_values = std::map<std::string, double>;

/// What a store and a games service would keep on their servers. It lies in the host's storage, apart from the saved
/// game, and so outlives a reset.
struct ledger {
  std::set<std::string> owned_goods;
  best_values boards;

  /// Empty when nothing readable is stored.
  static ledger load();
  /// False when the storage refused it.
  bool save() const;
};

}  // namespace qm::stand_in
