#pragma once

#include <string>

#include "engine/runtime/event.hpp"

/// Events that belong to no one module.
namespace qm::EventIDManager {

inline constexpr event<> BACK{"back"};
/// Sent by a table when it has been read, and by a save slot when its cloud copy has arrived.
inline constexpr event<> EVENT_LOADED_DATA{"loaded_data"};
inline constexpr event<std::string> DEBUG_TEXT{"debug_text"};
inline constexpr event<std::string> DEBUG_TEXT2{"debug_text2"};

}  // namespace qm::EventIDManager
