/*
 * Turns each new touch on a full-screen sheet into an attack on the current monster, then reports
 * the hits of the event to battle_pay in one call. Holding or dragging a finger adds nothing.
 */
#include "game/stages/game/scene/touch_scene.hpp"

#include "game/logic/enums.hpp"
#include "game/logic/stage_data/battle_pay.hpp"
#include "game/obj/monster/ui/monster_list.hpp"
#include "game/stages/game/stage_field.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::stages::game {

touch_scene::touch_scene(stage_field& field) : field_(field) {
  ui::init_rect(*this, {0, 0, enums::WIDTH(), enums::HEIGHT()}, ui::WHITE, 0);
  listening_ = on_touch([this](touch_event touches) { attack(touches); });
}

void touch_scene::attack(touch_event touches) {
  constexpr int MAX_HITS = 11;
  if (!field_.brain().is_enable_touch_mode()) return;
  obj::live_monster* const target = field_.monster_list().monster();
  // Taps that find no monster to hurt are not counted either.
  if (!target || !target->is_enable_hurt_state()) return;

  int hits = 0;
  for (const touch& finger : touches) {
    if (finger.phase != touch_phase::began) continue;
    // The flag is true for the first hit of the event only.
    target->touch_attack(global_to_local(finger.position), hits == 0);
    // Further fingers in the same event are dropped.
    if (++hits == MAX_HITS) break;
  }
  namespace battle_pay = logic::stage_data::battle_pay;
  if (hits > 0) battle_pay::count(battle_pay::taps(hits));
}

}  // namespace qm::stages::game
