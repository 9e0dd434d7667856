/*
 * Stores a single flag under a short key and saves as soon as it is set.
 */
#include "game/logic/parse/save_data.hpp"

#include <nlohmann/json.hpp>

#include "game/logic/util/json_reader.hpp"

namespace qm::logic::parse {

constexpr char KEY_DID_LOAD[] = "d_l";

void save_data::set_did_load(bool did_load) {
  did_load_ = did_load;
  save();
}

bool save_data::set_info(const nlohmann::json& info) {
  // Sets the member directly, since set_did_load would save again while loading.
  did_load_ = util::json_reader(info)[KEY_DID_LOAD].truth();
  return true;
}

nlohmann::json save_data::make_info_obj() const { return {{KEY_DID_LOAD, did_load_}}; }

}  // namespace qm::logic::parse
