#pragma once

namespace qm::stages::game::game_ui {

/// All that the HUD asks of the field.
class hud_owner {
 public:
  /// Whether a fight against a big boss is on.
  virtual bool is_special_boss_phase() const = 0;
  virtual void set_pause(bool is_paused) = 0;

 protected:
  ~hud_owner() = default;
};

}  // namespace qm::stages::game::game_ui
