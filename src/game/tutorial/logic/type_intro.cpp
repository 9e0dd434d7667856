/*
 * Draws the steps of the intro by cutting a hole in the mask and placing hands or an arrow. Steps
 * that need a control's place come in pairs: the first asks the field through an event, and the
 * field's next_step() call leads to the second, which points at the place it was given. Other
 * steps use fixed places, and the last two move on by themselves.
 */
#include "game/tutorial/logic/type_intro.hpp"

#include "game/logic/enums.hpp"
#include "game/logic/log/log.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/tutorial/ui/tutorial.hpp"
#include "game/ui/util/util.hpp"

namespace qm {
namespace {

using namespace tutorial_enum;

/// Where a monster stands on this screen. All of it takes taps, not only the spot under the hand.
rect monster_place() {
  constexpr double SIZE = 240;
  return {ui::calc_play_region_center_x(SIZE), ui::calc_play_region_center_y(SIZE), SIZE, SIZE};
}

}  // namespace

bool type_intro::set_step(int step, const tutorial_target_rect& target) {
  switch (step) {
    case STEP_WAVE1_BATTLE: point_at_monster(); break;
    case STEP_HERO1_LEVELUP: ask_for(STATE_HERO1_LEVELUP); break;
    case STEP_CONTROLLER_HIDE_CLICK:
    case STEP_CONTROLLER_SHOW_CLICK: ask_for(STATE_CONTROLLER_CLICK); break;
    case STEP_WAVE2_BATTLE: point_at_both_sides(); break;
    case STEP_HERO2_LEVELUP: ask_for(STATE_HERO2_LEVELUP); break;
    case STEP_MENU_CLICK: ask_for(STATE_MENU_CLICK); break;
    case STEP_HERO1_LEVELUP2:
    case STEP_CONTROLLER_HIDE_CLICK2:
    case STEP_CONTROLLER_SHOW_CLICK2:
    case STEP_HERO2_LEVELUP2:
    case STEP_MENU_CLICK2: point_at(target); break;
    case STEP_MENU_AD_HIGHLIGHT: highlight_free_gold(); break;
    case STEP_COMPLETE:
      logic::log::track_event("tuto", "complete", "");
      // This is the last step, so next_step() reaches STEP_END and ends the tutorial before it
      // returns.
      tutorial_manager::getInstance().next_step();
      break;
    default: return false;
  }
  return true;
}

void type_intro::ask_for(state_change control) {
  // The screen is closed before the question goes out. The answer may draw the next step inside
  // the dispatch, and closing afterwards would cover the hole that step has just cut.
  display_.mask().set_info();
  tutorial_manager::getInstance().dispatch_state_change_event(control);
}

void type_intro::point_at(const tutorial_target_rect& target) {
  // Without a place nothing is drawn. tutorial::show() has already reset the mask, so the screen
  // then stays open to touches.
  if (!target) return;
  display_.mask().set_info(*target);
  display_.show_touch(target->center());
}

void type_intro::point_at_monster() {
  // The mask has a single hole, so the monster and the 100 by 100 spot near the right edge are
  // joined into one rectangle that holds both.
  display_.mask().set_info(monster_place().united({enums::WIDTH() - 300, 200, 100, 100}));
  display_.show_touch(monster_place().center());
}

void type_intro::point_at_both_sides() {
  display_.mask().set_info(monster_place().united({200, 150, enums::WIDTH() - 400, 200}));
  // The upper area runs from y 150 to 350 and stops 200 short of each side, so both hands tap at
  // its middle height, 100 inside its ends.
  display_.show_touch({enums::WIDTH() - 300, 250});
  display_.show_touch2({300, 250});
}

void type_intro::highlight_free_gold() {
  constexpr double SHOWN_MS = 2500;
  display_.mask().set_info();
  display_.show_arrow_highlight1({190, 310});
  // The wait runs on the manager's timer. STEP_COMPLETE is already the current step while the
  // arrow is still showing, and the mask has no hole for those 2.5 seconds.
  tutorial_manager::getInstance().next_step(SHOWN_MS);
}

}  // namespace qm
