#pragma once

#include <span>
#include <string>

#include "balance/player.hpp"

namespace qm::balance {

struct named_journey {
  std::string name;
  journey travelled;
};

/// The hours to each hundredth stage, and where each life ended.
std::string describe(const journey& travelled);
/// A Markdown table with a row for each player.
std::string compare(std::span<const named_journey> players);
/// An SVG of the stage against the hours of play: every life of the first player, and the others' best stage so far.
std::string chart(std::span<const named_journey> players);

}  // namespace qm::balance
