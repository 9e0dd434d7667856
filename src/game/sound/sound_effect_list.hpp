#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "game/sound/sound_enum.hpp"
#include "game/sound/sound_item.hpp"

namespace qm {

/// Each effect's file, in "sound/effect/" and without its ".mp3".
inline constexpr std::pair<sound_enum::effect, std::string_view> EFFECT_FILES[] = {
    {sound_enum::SOUND_BUTTON, "btn_click_normal"},
    {sound_enum::SOUND_BUTTON_SHOP, "btn_click_shop"},
    {sound_enum::SOUND_HIT_NORMAL, "hit_normal"},
    {sound_enum::SOUND_HIT_CRITICAL, "hit_critical"},
    {sound_enum::SOUND_LEVELUP, "levelup"},
    {sound_enum::SOUND_SPELL_USE, "spell_use"},
    {sound_enum::SOUND_ITEM_USE, "item_use"},
    {sound_enum::SOUND_ITEM_UPGRADE, "item_upgrade"},
    {sound_enum::SOUND_APPEAR_DRAGON, "monster/appear_dragon"},
    {sound_enum::SOUND_TIMER, "timer"},
    {sound_enum::SOUND_DEAD_GOLEM, "monster/dead_golem"},
    {sound_enum::SOUND_DEAD_GHUL, "monster/dead_ghul"},
    {sound_enum::SOUND_DEAD_NIGHTMARE, "monster/dead_nightmare"},
    {sound_enum::SOUND_DEAD_NINJA, "monster/dead_ninja"},
    {sound_enum::SOUND_DEAD_LEECH, "monster/dead_leech"},
    {sound_enum::SOUND_DEAD_CANNON, "monster/dead_cannon"},
    {sound_enum::SOUND_DEAD_ARCHER, "monster/dead_archer"},
    {sound_enum::SOUND_DEAD_WIZARD, "monster/dead_wizard"},
    {sound_enum::SOUND_DEAD_IMP, "monster/dead_imp"},
    {sound_enum::SOUND_DEAD_ZOMBIE, "monster/dead_zombie"},
    {sound_enum::SOUND_DEAD_PUMPKIN, "monster/dead_pumpkin"},
    {sound_enum::SOUND_DEAD_FRANKEN, "monster/dead_franken"},
    {sound_enum::SOUND_DEAD_DRAGON, "monster/dead_dragon"},
    {sound_enum::SOUND_DEAD_COINBOX, "monster/dead_coinbox"},
};

/// The effects, any number of which may sound at once.
class sound_effect_list {
 public:
  void load();
  /// False for an id without an effect, which counts as a miss, and for any before the load.
  bool play(sound_enum::effect id, double volume, int loop_count);

 private:
  std::map<sound_enum::effect, sound_item> effects_;
};

}  // namespace qm
