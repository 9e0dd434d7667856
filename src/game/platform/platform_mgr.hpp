#pragma once

#include <memory>

#include "engine/runtime/singleton.hpp"
#include "game/platform/iplatform.hpp"
#include "game/platform/platform_enum.hpp"

namespace qm::platform {

namespace platform_factory {
/// Null for a type that has no implementation.
std::unique_ptr<iplatform> create(unsigned type);
}  // namespace platform_factory

/// Holds the social platform that the game runs on.
class platform_mgr : public singleton<platform_mgr> {
 public:
  /// A type without an implementation leaves no platform and the old type, and gives false.
  bool set_platform_using_factory(unsigned type);
  /// Refuses null.
  bool set_platform(unsigned type, std::unique_ptr<iplatform> platform);

  iplatform* current_platform() const { return current_platform_.get(); }
  unsigned current_platform_type() const { return current_platform_type_; }

 private:
  friend singleton;
  platform_mgr() = default;

  std::unique_ptr<iplatform> current_platform_;
  unsigned current_platform_type_ = platform_enum::TYPE_NONE;
};

}  // namespace qm::platform
