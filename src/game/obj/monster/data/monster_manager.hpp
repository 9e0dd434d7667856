#pragma once

#include <optional>

#include "engine/runtime/singleton.hpp"
#include "game/sound/sound_enum.hpp"

namespace qm::obj::monster::data {

/// The rules that every monster follows whatever it looks like: its HP and its death sound.
class monster_manager : public singleton<monster_manager> {
 public:
  double calc_hp(int stage) const;
  double calc_boss_hp(int stage) const;
  double calc_big_boss_hp(int stage) const;
  /// The HP with which a monster of that kind appears in that wave, counted from 1.
  double calc_wave_hp(int stage, int wave, int monster_index) const;

  /// Empty for a kind that makes no sound.
  std::optional<sound_enum::effect> get_dead_sound_index(int sound_kind) const;
  double get_dead_sound_volumn(int sound_kind) const;

 private:
  friend singleton;
  monster_manager() = default;
};

}  // namespace qm::obj::monster::data
