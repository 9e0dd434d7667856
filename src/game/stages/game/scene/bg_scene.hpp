#pragma once

#include "game/stages/game/bg/bg_list.hpp"

namespace qm::stages::game {

/// The background, and the shake that a critical hit gives it.
class bg_scene : public sprite {
 public:
  bg_list& bg() { return *list_; }

  void shake_start();
  void shake_end();
  /// One step of the shake, which counts frames and not time.
  void update();

  void reset() { shake_end(); }
  void clear() { list_->clear_bg(); }

 private:
  ptr<bg_list> list_ = add<bg_list>();
  int shake_steps_ = 0;
};

}  // namespace qm::stages::game
