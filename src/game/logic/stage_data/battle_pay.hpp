#pragma once

#include <optional>

#include "game/logic/achievement/achievement_enum.hpp"
#include "game/logic/reward/reward_enum.hpp"

namespace qm::logic::stage_data::battle_pay {

// What a fight brings and pays, and what it counts toward, by the tables. The field drops the pay piece by piece;
// `balance` credits it at once.

/// An amount of one kind, which the field drops in that many pieces of equal worth.
struct pay {
  reward::reward_enum::reward_type type = reward::reward_enum::TYPE_GOLD;
  double amount = 0;
  int pieces = 0;

  double piece_value() const { return pieces > 0 ? amount / pieces : 0; }
};

/// The achievement count that a moment of the fight raises, and by how much.
struct tally {
  achievement::achievement_enum::target_type target = achievement::achievement_enum::TARGET_KILL_MONSTER;
  double by = 1;
};

struct spoils {
  pay paid;
  tally counted;
};

/// The monster of an ordinary wave, counted from 1: the gold box when `draw`, in [0, 1), falls within its chance.
/// Nothing when the stage table lacks the stage.
std::optional<int> wave_monster(int stage, int wave, double draw);
std::optional<int> boss_monster(int stage);

/// What killing that monster pays and counts toward. A boss pays keys, or gems on a big boss's stage.
spoils kill(int stage, int monster, bool is_boss);
/// What a caught bonus target pays, by a draw in [0, 1): one of two prizes, or else the coins of an ordinary kill.
spoils catch_target(int stage, double draw);
/// What that many taps on the monster count toward.
tally taps(double count);
/// How many ordinary kills the gold box pays.
double gold_box_kills();

/// Raises the achievement count.
void count(const tally& counted);

}  // namespace qm::logic::stage_data::battle_pay
