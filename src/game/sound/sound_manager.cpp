#include "game/sound/sound_manager.hpp"

#include "engine/display/display_tree.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"

namespace qm {
namespace {

using namespace sound_enum;

bool may_play(double volume) {
  return volume > 0 && display_tree::getInstance().is_started() &&
         !logic::game::game_manager::getInstance().is_ad_playing();
}

}  // namespace

void sound_manager::load() {
  effects_.load();
  music_.load();
}

bool sound_manager::play_bgm(bgm id, double volume, bool fade) {
  return may_play(volume) && logic::game::save_data::getInstance().use_bgm() && music_.play(id, volume, fade);
}

bool sound_manager::play_effect(effect id, double volume, int loop_count) {
  return may_play(volume) && logic::game::save_data::getInstance().use_fx() && effects_.play(id, volume, loop_count);
}

}  // namespace qm
