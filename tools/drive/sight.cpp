/*
 * Works out from the display tree what a finger could reach and what stands between it and the
 * monster. Nothing is kept between calls, so a place holds only for the tree as it was when asked.
 */
#include "drive/sight.hpp"

#include "drive/game_state.hpp"
#include "engine/display/button.hpp"
#include "engine/display/display_tree.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/stages/game/scene/touch_scene.hpp"
#include "game/stages/game/stage_field.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/ui/popup/gpu/popup.hpp"

namespace qm::drive {
namespace {

rect screen() {
  return {0, 0, static_cast<double>(device().screen_width), static_cast<double>(device().screen_height)};
}

// Climbs from the object itself through its parents until one is of this kind. A null object gives
// false.
template <class Kind>
bool lies_in(const display_object* object) {
  while (object && !dynamic_cast<const Kind*>(object)) object = object->parent();
  return object != nullptr;
}

void collect(const display_object& object, std::vector<point>& found) {
  const auto* parent = dynamic_cast<const sprite*>(&object);
  // A hidden or untouchable object closes off everything beneath it, so its children are not
  // visited either.
  if (!parent || !object.visible || !object.touchable) return;
  if (const auto* control = dynamic_cast<const button*>(parent); control && control->enabled) {
    const point middle = control->global_bounds().center();
    // The hit test must give this very button: one whose middle is covered or off the screen is
    // left out.
    if (screen().contains(middle) && display_tree::getInstance().hit_test(middle) == control) found.push_back(middle);
  }
  for (const auto& child : parent->children()) collect(*child, found);
}

}  // namespace

stages::game::stage_field& field() {
  // The cast is not checked at run time; it relies on `ID_FIELD` standing for a `stage_field`.
  return static_cast<stages::game::stage_field&>(*stage_manager::getInstance().get_stage(stage_enum::ID_FIELD));
}

std::vector<point> reachable_buttons() {
  std::vector<point> found = reachable_buttons(display_tree::getInstance().root());
  collect(display_tree::getInstance().overlay_root(), found);
  return found;
}

std::vector<point> reachable_buttons(const display_object& within) {
  std::vector<point> found;
  collect(within, found);
  return found;
}

std::vector<point> buttons_over_the_screen() {
  display_tree& tree = display_tree::getInstance();
  std::vector<point> found = reachable_buttons(tree.root());
  // Drops the buttons of the game below. Those of the overlay are added afterwards, so this filter
  // does not touch them.
  std::erase_if(found, [&](point place) { return !lies_in<ui::popup::gpu::popup>(tree.hit_test(place)); });
  collect(tree.overlay_root(), found);
  return found;
}

// On a screen of 640 x 960 this is (480, 528).
point monster_spot() { return {screen().width * 0.75, screen().height * 0.55}; }

// The first check that holds names the obstacle, so with a popup open during the guide the answer
// is "a popup". The field is asked about its pause and its brain only once it is known to be
// built.
const char* find_obstacle() {
  if (!field().is_built()) return "another screen";
  if (!open_popups().empty()) return "a popup";
  if (tutorial_manager::getInstance().is_playing()) return "the guide";
  if (!lies_in<stages::game::touch_scene>(display_tree::getInstance().hit_test(monster_spot()))) return "a touch block";
  if (field().is_pause()) return "a pause";
  return field().brain().is_enable_touch_mode() ? nullptr : "the wait for a monster";
}

}  // namespace qm::drive
