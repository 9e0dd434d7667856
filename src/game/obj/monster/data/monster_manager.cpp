/*
 * Computes a monster's HP from its stage, wave and kind, and picks its death sound and volume. The
 * HP formulas build on each other: the big boss scales the boss, which scales the ordinary
 * monster, so a change to calc_hp moves all three. Nothing is stored here; the numbers come from
 * the formula and config tables.
 */
#include "game/obj/monster/data/monster_manager.hpp"

#include "game/logic/config_data/local_data.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/stage_data/battle_rules.hpp"
#include "game/logic/util/growth.hpp"
#include "game/obj/monster/data/monster_enum.hpp"

namespace qm::obj::monster::data {

using namespace logic;

double monster_manager::calc_hp(int stage) const {
  return util::compound(formula::values().monster_hp_start, formula::values().monster_hp_offset, stage);
}

// The arctangent keeps the rise within half of boss_formula4 either way. At stage boss_formula2 it
// is 0, so the boss has boss_formula1 times the ordinary HP.
double monster_manager::calc_boss_hp(int stage) const {
  const auto& f = formula::values();
  const double rise = std::atan((stage - f.boss_formula2) / f.boss_formula3) * (f.boss_formula4 / PI);
  return round_half_up(calc_hp(stage) * (f.boss_formula1 + rise));
}

double monster_manager::calc_big_boss_hp(int stage) const {
  const auto& f = formula::values();
  return round_half_up(calc_boss_hp(stage) * std::pow(f.big_boss_formula1, stage * f.big_boss_formula2));
}

double monster_manager::calc_wave_hp(int stage, int wave, int monster_index) const {
  // The tutorial counts on the first two monsters falling to a few taps.
  if (stage == 1 && wave == 1) return 4;
  if (stage == 1 && wave == 2) return 8;

  const auto& config = config_data::values();
  const double ratio = monster_enum::is_dragon_small_type(monster_index) ? config.small_dragon_hp_ratio : 1;
  // Only the stage's last wave, number wave_per_stage, brings a boss.
  if (wave != config.wave_per_stage) return calc_hp(stage) * ratio;
  return (stage_data::battle_rules::is_special_boss_stage(stage) ? calc_big_boss_hp(stage) : calc_boss_hp(stage)) *
         ratio;
}

// The kind is an offset from SOUND_DEAD_GOLEM, so 0 gives that sound, and the enum's order up to
// SOUND_DEAD_COINBOX must match the table.
std::optional<sound_enum::effect> monster_manager::get_dead_sound_index(int sound_kind) const {
  constexpr int FIRST = sound_enum::SOUND_DEAD_GOLEM, LAST = sound_enum::SOUND_DEAD_COINBOX;
  if (sound_kind < 0 || sound_kind > LAST - FIRST) return {};
  return static_cast<sound_enum::effect>(FIRST + sound_kind);
}

double monster_manager::get_dead_sound_volumn(int sound_kind) const {
  const auto sound = get_dead_sound_index(sound_kind);
  // A kind without a sound equals none of these and falls through to 1.
  if (sound == sound_enum::SOUND_DEAD_GHUL || sound == sound_enum::SOUND_DEAD_ZOMBIE) return 1.5;
  if (sound == sound_enum::SOUND_DEAD_NIGHTMARE || sound == sound_enum::SOUND_DEAD_FRANKEN) return 1.2;
  return 1;
}

}  // namespace qm::obj::monster::data
