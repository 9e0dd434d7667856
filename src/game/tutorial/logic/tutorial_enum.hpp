#pragma once

#include <optional>

#include "engine/runtime/geometry.hpp"

namespace qm {

/// The control that a step points at, in design units; nothing when that control does not exist at the moment.
using tutorial_target_rect = std::optional<rect>;

namespace tutorial_enum {

enum type { TYPE_NONE, TYPE_INTRO };

/// The control whose place a script asks the field for.
enum state_change { STATE_HERO1_LEVELUP, STATE_CONTROLLER_CLICK, STATE_HERO2_LEVELUP, STATE_MENU_CLICK };

/// The steps of the intro. One that asks for a control is followed by the one that points at it.
enum intro_step {
  STEP_WAVE1_BATTLE,
  STEP_HERO1_LEVELUP,
  STEP_HERO1_LEVELUP2,
  STEP_CONTROLLER_HIDE_CLICK,
  STEP_CONTROLLER_HIDE_CLICK2,
  STEP_WAVE2_BATTLE,
  STEP_CONTROLLER_SHOW_CLICK,
  STEP_CONTROLLER_SHOW_CLICK2,
  STEP_HERO2_LEVELUP,
  STEP_HERO2_LEVELUP2,
  STEP_MENU_CLICK,
  STEP_MENU_CLICK2,
  STEP_MENU_AD_HIGHLIGHT,
  STEP_COMPLETE,
  STEP_END,
};

}  // namespace tutorial_enum
}  // namespace qm
