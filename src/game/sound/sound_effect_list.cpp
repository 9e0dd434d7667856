#include "game/sound/sound_effect_list.hpp"

#include "game/conf.hpp"

namespace qm {
namespace {

using namespace sound_enum;

constexpr std::pair<effect, const char*> EFFECT_FILES[] = {
    {SOUND_BUTTON, "btn_click_normal"},
    {SOUND_BUTTON_SHOP, "btn_click_shop"},
    {SOUND_HIT_NORMAL, "hit_normal"},
    {SOUND_HIT_CRITICAL, "hit_critical"},
    {SOUND_LEVELUP, "levelup"},
    {SOUND_SPELL_USE, "spell_use"},
    {SOUND_ITEM_USE, "item_use"},
    {SOUND_ITEM_UPGRADE, "item_upgrade"},
    {SOUND_APPEAR_DRAGON, "monster/appear_dragon"},
    {SOUND_TIMER, "timer"},
    {SOUND_DEAD_GOLEM, "monster/dead_golem"},
    {SOUND_DEAD_GHUL, "monster/dead_ghul"},
    {SOUND_DEAD_NIGHTMARE, "monster/dead_nightmare"},
    {SOUND_DEAD_NINJA, "monster/dead_ninja"},
    {SOUND_DEAD_LEECH, "monster/dead_leech"},
    {SOUND_DEAD_CANNON, "monster/dead_cannon"},
    {SOUND_DEAD_ARCHER, "monster/dead_archer"},
    {SOUND_DEAD_WIZARD, "monster/dead_wizard"},
    {SOUND_DEAD_IMP, "monster/dead_imp"},
    {SOUND_DEAD_ZOMBIE, "monster/dead_zombie"},
    {SOUND_DEAD_PUMPKIN, "monster/dead_pumpkin"},
    {SOUND_DEAD_FRANKEN, "monster/dead_franken"},
    {SOUND_DEAD_DRAGON, "monster/dead_dragon"},
    {SOUND_DEAD_COINBOX, "monster/dead_coinbox"},
};

}  // namespace

void sound_effect_list::load() {
  const std::string folder = conf::cdnurl() + "sound/effect/";
  for (const auto& [id, name] : EFFECT_FILES) effects_.try_emplace(id, id, folder + name + ".mp3");
}

bool sound_effect_list::play(effect id, double volume, int loop_count) {
  const auto found = effects_.find(id);
  return found != effects_.end() && found->second.play(volume, loop_count);
}

}  // namespace qm
