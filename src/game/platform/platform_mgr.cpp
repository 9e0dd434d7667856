/*
 * Builds a platform by type and holds it as the only owner, so replacing it destroys the one
 * before.
 */
#include "game/platform/platform_mgr.hpp"

#include "game/platform/platform_fb.hpp"
#include "game/platform/platform_none.hpp"

namespace qm::platform {

std::unique_ptr<iplatform> platform_factory::create(unsigned type) {
  switch (type) {
    case platform_enum::TYPE_NONE: return std::make_unique<platform_none>();
    case platform_enum::TYPE_FACEBOOK: return std::make_unique<platform_fb>();
    default: return nullptr;
  }
}

bool platform_mgr::set_platform_using_factory(unsigned type) {
  // Released before the new one is built, so that two platforms never listen to the page at the
  // same time.
  current_platform_.reset();
  return set_platform(type, platform_factory::create(type));
}

bool platform_mgr::set_platform(unsigned type, std::unique_ptr<iplatform> platform) {
  // Checked before anything changes, so a refusal here keeps the held platform and its type.
  if (!platform) return false;
  current_platform_ = std::move(platform);
  current_platform_type_ = type;
  return true;
}

}  // namespace qm::platform
