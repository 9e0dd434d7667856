#pragma once

#include <map>

#include "engine/runtime/singleton.hpp"
#include "game/common_lib/stage/stage_abstract.hpp"
#include "game/common_lib/stage/stage_enum.hpp"

namespace qm {

/// Owns the nine screens and shows one at a time.
class stage_manager : public singleton<stage_manager> {
 public:
  /// Has the front end make the screens, all hidden, and puts them on the lowest layer.
  void init();

  /// False for the current screen and for an id without one. A screen may switch from inside its `show` or `hide`.
  bool change_stage(stage_enum id);
  bool show_current_stage() { return set_current_visible(true); }
  bool hide_current_stage() { return set_current_visible(false); }

  stage_abstract* get_stage(stage_enum id) const;
  stage_abstract* current_stage() const { return get_stage(current_stage_id_); }
  stage_enum current_stage_id() const { return current_stage_id_; }
  stage_enum prev_stage_id() const { return prev_stage_id_; }

 private:
  friend singleton;
  stage_manager() = default;

  bool set_current_visible(bool visible);

  std::map<stage_enum, ptr<stage_abstract>> stages_;
  stage_enum current_stage_id_ = stage_enum::ID_NONE;
  stage_enum prev_stage_id_ = stage_enum::ID_NONE;
};

}  // namespace qm
