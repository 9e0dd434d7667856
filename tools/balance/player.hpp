#pragma once

#include <filesystem>
#include <vector>

namespace qm::balance {

/// What the field spends on one monster's death and the next one's entrance, and on the step to the next stage.
inline constexpr double SECONDS_BETWEEN_FIGHTS = 1.35;
inline constexpr double SECONDS_BETWEEN_STAGES = 0.5;

/// How the simulated player plays. The default one pays nothing, watches no videos and never puts the game down.
struct habits {
  /// The player resurrects when five stages take longer than this.
  double patience_minutes = 15;
  bool uses_skills = true;
  bool spends_gems = true;
  /// Takes the free gold and both timed items once in this many minutes; 0 for never.
  double minutes_between_videos = 0;
  /// Leaves for eight hours after this many hours of play; 0 for never.
  double hours_between_nights = 0;
  double bought_gems = 0;
};

/// Times are hours of play since the new game began.
struct life {
  /// When each stage was reached, from stage 1 to the one on which the life ended.
  std::vector<double> arrivals;
  double end = 0;
  int hired = 0;
  double keys_earned = 0;

  int last_stage() const { return static_cast<int>(arrivals.size()); }
};

struct journey {
  std::vector<life> lives;
  bool reached_ending = false;
  /// From one level bought to the next, on average over the first five minutes.
  double seconds_between_early_purchases = 0;
  int achievements_claimed = 0;

  double hours() const { return lives.back().end; }
  /// When that stage was first reached; infinite when it never was.
  double hours_to(int stage) const;
};

/// Plays a new game on the package's tables, by the game's own rules, to the ending or until it is hopeless.
journey play(const std::filesystem::path& package, const habits& way, std::uint64_t seed = 1);

}  // namespace qm::balance
