/*
 * Passes a module's state to and from its save slot, wrapped in an object under KEY_INFO.
 */
#include "game/logic/util/module_slot.hpp"

#include <nlohmann/json.hpp>

namespace qm::logic::util {

bool module_slot::set_info(const nlohmann::json& info) { return state_.load(json_reader(info)[KEY_INFO]); }

nlohmann::json module_slot::make_info_obj() const { return {{KEY_INFO, state_.save()}}; }

}  // namespace qm::logic::util
