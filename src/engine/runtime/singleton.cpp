/*
 * Keeps the one open scope, with which new singletons register their destroyers.
 */
#include "engine/runtime/singleton.hpp"

#include <stdexcept>

namespace qm {
namespace {
singleton_scope* open_scope = nullptr;
}

singleton_scope::singleton_scope() {
  if (open_scope) throw std::logic_error("[singleton_scope] a scope is open already");
  open_scope = this;
}

singleton_scope::~singleton_scope() {
  while (!destroyers_.empty()) {
    // Taken off the list before it runs, so that a singleton made during the destruction can still
    // join and is destroyed in turn.
    const auto destroy = destroyers_.back();
    destroyers_.pop_back();
    destroy();
  }
  open_scope = nullptr;
}

void singleton_scope::adopt(void (*destroy)()) {
  if (!open_scope) throw std::logic_error("[singleton_scope] no scope is open");
  open_scope->destroyers_.push_back(destroy);
}

}  // namespace qm
