/*
 * Lets a request for music or an effect through when the volume is above zero, the display has
 * started and the rules allow that kind of sound; a refused request returns false before its list
 * is asked.
 */
#include "game/sound/sound_manager.hpp"

#include "engine/display/display_tree.hpp"
#include "game/common_lib/hook/rules_hook.hpp"

namespace qm {
namespace {

using namespace sound_enum;

bool may_play(double volume) { return volume > 0 && display_tree::getInstance().is_started(); }

}  // namespace

void sound_manager::load() {
  effects_.load();
  music_.load();
}

bool sound_manager::play_bgm(bgm id, double volume, bool fade) {
  return may_play(volume) && rules_hook::get().allows_music() && music_.play(id, volume, fade);
}

bool sound_manager::play_effect(effect id, double volume, int loop_count) {
  return may_play(volume) && rules_hook::get().allows_effects() && effects_.play(id, volume, loop_count);
}

}  // namespace qm
