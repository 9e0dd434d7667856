#pragma once

#include "engine/display/sprite.hpp"

namespace qm {

/// A full screen, which holds its pictures only while it is shown. `show` begins by returning if `check_loading()`;
/// `init` loads and then calls `complete_load()` and `show()`; `hide` frees everything and calls `reset_load()`.
class stage_abstract : public sprite {
 public:
  stage_abstract() { visible = false; }

  virtual void show() {}
  virtual void hide() { visible = false; }

 protected:
  enum load_state { NOT_LOADED, LOADING, COMPLETE_LOAD };

  virtual void init() {}

  /// Starts the load if need be. True when the screen must not show now: it is not ready, or was left meanwhile.
  bool check_loading();
  void complete_load();
  void reset_load() { loading_state_ = NOT_LOADED; }
  load_state loading_state() const { return loading_state_; }

 private:
  friend class stage_manager;

  load_state loading_state_ = NOT_LOADED;
  bool was_left_ = false;
};

}  // namespace qm
