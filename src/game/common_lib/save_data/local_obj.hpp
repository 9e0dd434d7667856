#pragma once

#include <string>

/// The device's named stores.
namespace qm::local_obj {

/// Empty when there is no such text.
std::string load(const std::string& store, const std::string& key);
/// False when the text did not reach storage. The first time that happens, the player is told.
bool save(const std::string& store, const std::string& key, const std::string& text);

}  // namespace qm::local_obj
