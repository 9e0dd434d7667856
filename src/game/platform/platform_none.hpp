#pragma once

#include "game/platform/iplatform.hpp"

namespace qm::platform {

/// No social platform: nothing is done, and every answer is fixed.
class platform_none : public iplatform {
 public:
  bool call_js(const std::string& /*function*/) { return true; }
  bool update_friends_req(const user_ids& /*friends*/) { return true; }
};

}  // namespace qm::platform
