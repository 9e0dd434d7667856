#include "game/common_lib/save_data/local_obj.hpp"

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/logic/game/front_end.hpp"

namespace qm::local_obj {
namespace {

struct write_failure : singleton<write_failure> {
  bool was_told = false;
};

}  // namespace

std::string load(const std::string& store, const std::string& key) {
  try {
    return host_ports().storage.read(store, key).value_or("");
  } catch (const std::runtime_error&) {
    // The restore must not go on, since a new game would be saved over the one that could not be read.
    front_end::get().show_error("The saved game could not be read.\nPlease start the game again.");
    throw;
  }
}

bool save(const std::string& store, const std::string& key, const std::string& text) {
  if (host_ports().storage.write(store, key, text)) return true;
  if (!std::exchange(write_failure::getInstance().was_told, true)) {
    front_end::get().show_error("Your progress cannot be saved.\nCheck the free space on this device.");
  }
  return false;
}

}  // namespace qm::local_obj
