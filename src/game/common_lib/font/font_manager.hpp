#pragma once

#include <string>

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

/// The names by which text fields ask the host for its fonts.
class font_manager : public event_dispatcher, public singleton<font_manager> {
 public:
  enum font_type : unsigned { TYPE_ARIAL, TYPE_QM, TYPE_ARIAL_UNICODE };

  static constexpr event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

  /// The fonts are embedded, so they are announced before this returns.
  void init() { dispatch(EVENT_COMPLETE_LOAD); }
  /// Empty for an unknown type.
  static std::string get_font_name(font_type type);

 private:
  friend singleton;
  font_manager() = default;
};

}  // namespace qm
