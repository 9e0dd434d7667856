#pragma once

#include <utility>
#include <vector>

namespace qm {

/// Owns every singleton made while it exists and destroys them newest first, so that one process can run the game
/// many times over. The runtime holds the only one.
class singleton_scope {
 public:
  singleton_scope();
  singleton_scope(const singleton_scope&) = delete;
  ~singleton_scope();

  static void adopt(void (*destroy)());

 private:
  std::vector<void (*)()> destroyers_;
};

/// Base of the one-of-a-kind classes, which keep their constructor private and declare `friend singleton;`.
template <class T>
class singleton {
 public:
  singleton(const singleton&) = delete;

  static T& getInstance() {
    if (!instance_) {
      instance_ = new T();
      singleton_scope::adopt([] { delete std::exchange(instance_, nullptr); });
    }
    return *instance_;
  }

  /// The instance if there is one. Destructors use this, since the instance may be gone before them.
  static T* existing() { return instance_; }

 protected:
  singleton() = default;
  ~singleton() = default;

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace qm
