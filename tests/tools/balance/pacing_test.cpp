/*
 * Plays the default package through to its ending and holds the length of the journey to ranges; a
 * folder without tables must make `play` throw.
 */
#include <gtest/gtest.h>

#include "balance/player.hpp"
#include "host/posix/device.hpp"
#include "host/posix/temp_folder.hpp"

namespace qm::balance {
namespace {

bool is_between(double value, double low, double high) { return low <= value && value <= high; }

TEST(Pacing, TheShippedTablesMeetTheAims) {
  const journey travelled = play(default_package(), {});
  ASSERT_TRUE(travelled.reached_ending);
  EXPECT_LT(travelled.seconds_between_early_purchases, 5);
  // Hours times 60 are minutes, so this asks for half an hour to an hour.
  EXPECT_PRED3(is_between, travelled.hours_to(100) * 60, 30, 60);
  EXPECT_PRED3(is_between, travelled.lives.front().last_stage(), 150, 300);
  EXPECT_PRED3(is_between, travelled.hours(), 40, 100);
  EXPECT_PRED3(is_between, travelled.lives.size(), 8, 25);
  EXPECT_EQ(travelled.lives.back().hired, 38);
  // Starts at the second life, since each must get further than the one before.
  for (std::size_t i = 1; i < travelled.lives.size(); ++i) {
    EXPECT_GT(travelled.lives[i].last_stage(), travelled.lives[i - 1].last_stage()) << "life " << i + 1;
  }
}

TEST(Pacing, APackageWithoutTablesIsRefused) {
  const temp_folder empty;
  EXPECT_THROW(play(empty.path(), {}), std::runtime_error);
}

}  // namespace
}  // namespace qm::balance
