/*
 * Stores the ledger as one JSON text under a fixed key; a change means loading, altering and
 * saving the whole.
 */
#include "host/stand_in/ledger.hpp"

#include <nlohmann/json.hpp>

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"

namespace qm::stand_in {

constexpr char STORE[] = "stand_in";
constexpr char KEY[] = "ledger";

// The field names are the JSON keys. Renaming one makes stored ledgers lack it, and `load` then
// answers with an empty ledger.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ledger, owned_goods, boards)

ledger ledger::load() {
  const auto text = host_ports().storage.read(STORE, KEY);
  try {
    return text ? nlohmann::json::parse(*text).get<ledger>() : ledger{};
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

bool ledger::save() const { return host_ports().storage.write(STORE, KEY, nlohmann::json(*this).dump()); }

}  // namespace qm::stand_in
