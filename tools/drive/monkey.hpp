#pragma once

#include <random>

#include "host/headless/headless_host.hpp"
#include "host/posix/temp_folder.hpp"

namespace qm::drive {

/// Does at random all that a player and a device can do to the game, and checks that the game stays sound. The same
/// seed does the same again.
class monkey {
 public:
  /// `restart` kills the game and starts it on the same saves.
  monkey(headless_host& host, std::function<void()> restart);

  /// Time spent away does not count. Throws `std::runtime_error`, which says when and why, once the game is unsound.
  void play(double seconds);

 private:
  struct prank {
    const char* name;
    int weight;
    void (monkey::*act)();
  };
  static const prank PRANKS[];

  const prank& choose();

  void tap_anywhere();
  void tap_button();
  void hammer_button();
  void hold_button();
  void attack();
  void drag();
  void use_other_finger();
  void pause();
  void back();
  void go_away();
  void move_clock();
  void upset_native_side();
  void prepare_file_dialog();
  void restart();
  void expect_way_back();

  void start_again();

  double between(double low, double high);
  bool chance(double probability) { return between(0, 1) < probability; }
  /// From a moment to some weeks, each order of magnitude as likely as the next.
  double any_span_seconds();
  point any_place();
  point any_button();

  headless_host& host_;
  std::function<void()> restart_;
  std::mt19937_64 random_;
  temp_folder exports_;
  /// Empty until the game saves to it, so that a load that comes first finds a file that holds nothing, which the game
  /// passes over, rather than no file at all, which it rightly calls an error.
  std::filesystem::path export_file_ = exports_.write("qm_save.dat", "");
  double played_ms_ = 0;
  /// The game's clock at the moment up to which `played_ms_` counts.
  double counted_until_ms_ = 0;
};

/// What is wrong with the amounts that the game holds; nothing when each is a number and not negative.
std::optional<std::string> find_unsound_amount();

}  // namespace qm::drive
