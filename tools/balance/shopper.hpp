#pragma once

#include <vector>

namespace qm::balance {

/// Spends the player's money on whatever adds the most strength for its price, and saves up when that is out of reach.
class shopper {
 public:
  /// The mercenary whose next level is the best buy now, affordable or not.
  int advise();
  /// Returns the number of levels bought.
  int spend_gold();
  void spend_keys();
  void spend_gems();
  /// To be called when the company has changed without the shopper: by a dragon heart or a resurrection.
  void look_again() { offers_.clear(); }

 private:
  /// Some further levels of one mercenary.
  struct offer {
    double price = 0;
    double damage = 0;
    double gold_percent = 0;
  };

  static std::vector<offer> offers_for(int index);
  int choose() const;

  /// By mercenary.
  std::vector<std::vector<offer>> offers_;
  int wanted_ = 0;
};

}  // namespace qm::balance
