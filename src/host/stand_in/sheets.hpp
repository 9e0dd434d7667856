#pragma once

#include "host/stand_in/ledger.hpp"
#include "host/stand_in/sheet.hpp"

namespace qm::stand_in {

/// Offers one product; accepted by "Buy".
class store_sheet : public sheet {
 public:
  store_sheet(const std::string& product_name, bool is_bought_once);
};

/// Plays in place of an advertisement; accepted when it has run to its end.
class video_sheet : public sheet {
 public:
  static constexpr double SECONDS = 5;

  explicit video_sheet(bool is_rewarded);
};

/// Lists the best values, the one of the board that was asked for in gold.
class leaderboard_sheet : public sheet {
 public:
  leaderboard_sheet(const best_values& boards, const std::string& asked_id);
};

}  // namespace qm::stand_in
