#pragma once

#include <memory>

#include "engine/runtime/singleton.hpp"

namespace qm {

/// The implementation of a hook that a layer above has installed; until it does, the hook's own base.
template <class Hook>
class installed_hook : public singleton<installed_hook<Hook>> {
 public:
  static Hook& get() { return *installed_hook::getInstance().current_; }
  static void install(std::shared_ptr<Hook> hook) { installed_hook::getInstance().current_ = std::move(hook); }
  /// Back to the base. It makes nothing, so that a destructor may call it.
  static void uninstall() {
    if (installed_hook* held = installed_hook::existing()) held->current_ = std::make_shared<Hook>();
  }

 private:
  friend singleton<installed_hook>;
  installed_hook() = default;

  std::shared_ptr<Hook> current_ = std::make_shared<Hook>();
};

}  // namespace qm
