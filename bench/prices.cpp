// The dearest question that the multi level-up popup can ask, put to empty caches.

#include "balance/new_game.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "measure.hpp"

int main() {
  using namespace qm;
  using namespace logic::levelup;
  constexpr int MERCENARY = 37, ROUNDS = 51;

  const balance::new_game game(default_package());
  std::vector<double> samples;
  for (int round = 0; round < ROUNDS; ++round) {
    levelup_info_manager::getInstance().reset();
    samples.push_back(
        bench::milliseconds_of([] { levelup_manager::getInstance().calc_cost_total(MERCENARY, 4001, 5000); }));
  }
  bench::report("price_1000_levels_ms", bench::quantile(samples, 0.5));
}
