/*
 * Forwards to the shared `installed_hook` holder, which starts out with the base, so `get` works
 * before anything is installed.
 */
#include "game/common_lib/hook/rules_hook.hpp"

#include "game/common_lib/hook/installed_hook.hpp"

namespace qm {

rules_hook& rules_hook::get() { return installed_hook<rules_hook>::get(); }

void rules_hook::install(std::shared_ptr<rules_hook> installed) {
  installed_hook<rules_hook>::install(std::move(installed));
}

void rules_hook::uninstall() { installed_hook<rules_hook>::uninstall(); }

}  // namespace qm
