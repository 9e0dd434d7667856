#pragma once

#include <string>

#include "engine/runtime/event.hpp"

namespace qm::handler {

/// The place of the second video network. None is connected, so it never has a video.
class adcolony_handler : public event_dispatcher {
 public:
  static constexpr event<std::string_view> EVENT_RESULT{"event_result"};
  static constexpr std::string_view RESULT_SUCCESS = "success";
  static constexpr std::string_view RESULT_FAIL_SHOW = "fail_show";
  static constexpr std::string_view RESULT_FAIL_EMPTY = "fail_empty";
  static constexpr int MAX_TRY_COUNT = 2;

  adcolony_handler(const std::string& /*id*/, const std::string& /*zone*/) {}

  void show() { dispatch(EVENT_RESULT, RESULT_FAIL_EMPTY); }
};

}  // namespace qm::handler
