/*
 * Plays ten stages on from stage 51 with a held touch, and checks that the average time per stage
 * lies within five per cent of what the balance constants predict.
 */
#include "balance/player.hpp"
#include "engine/runtime/timers.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "scenarios/field_scenario.hpp"

namespace qm::test {
namespace {

using Pace = field_scenario;

TEST_F(Pace, TheFieldTakesAsLongBetweenFightsAsBalanceAssumes) {
  constexpr int FIRST = 51, STAGES = 10;
  resume({.stage = FIRST});
  logic::levelup::levelup_info_manager::getInstance().add_level(30, 1);

  const double start_ms = now_ms();
  while (logic::stage_data::stage_data_manager::getInstance().current_stage() < FIRST + STAGES) {
    // Ends a run whose stage stops rising, which would otherwise loop without end.
    ASSERT_LT(now_ms() - start_ms, 300'000);
    host.hold({900, 360}, 0.2 - 1 / FRAME_RATE);
  }
  const double assumed =
      logic::config_data::values().wave_per_stage * balance::SECONDS_BETWEEN_FIGHTS + balance::SECONDS_BETWEEN_STAGES;
  EXPECT_NEAR((now_ms() - start_ms) / 1000 / STAGES, assumed, assumed * 0.05);
}

}  // namespace
}  // namespace qm::test
