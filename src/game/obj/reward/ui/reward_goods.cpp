/*
 * Moves one drop through its trip: a random wait, a hop to the ground, a rest and a flight to the
 * counter. Each step starts the next from its timer or tween, so cancelling both ends the trip.
 * Visibility doubles as the mark of a drop in use.
 */
#include "game/obj/reward/ui/reward_goods.hpp"

#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "engine/runtime/tween.hpp"
#include "game/logic/reward/reward_manager.hpp"

namespace qm::obj {
namespace {

/// The drops of one kill come out one after another within this time.
constexpr double SPREAD_MS = 200;
constexpr double HOP_SECONDS = 0.3;
constexpr double REST_MS = 500;
constexpr double FLIGHT_SECONDS = 0.4;
constexpr double ALPHA_ON_ARRIVAL = 0.4;

}  // namespace

reward_goods::reward_goods(int type)
    : image(logic::reward::reward_manager::getInstance().get_reward_icon_texture(type)), type_(type) {
  visible = false;
}

void reward_goods::move_to(point from, std::function<point()> counter, std::function<void()> on_arrival) {
  counter_ = std::move(counter);
  on_arrival_ = std::move(on_arrival);
  set_position(from.x, from.y);
  // Visible from now on so that the pool counts it as taken, though alpha hides it until the hop.
  visible = true;
  alpha = 0;
  waiting_ = delay(random_between(0, SPREAD_MS), [this] { hop(); });
}

void reward_goods::hop() {
  const double side = random_unit() < 0.5 ? 1 : -1;
  const point peak{x + side * 20, y - 30};
  // A hop to the right lands 30 to 90 across and 10 to 70 down from the start.
  const point ground{x + side * (50 + random_between(-20, 40)), y + 40 + random_between(-30, 30)};
  alpha = 1;
  play(tween(HOP_SECONDS, easing::sine_out).through(x, y, peak, ground).then([this] {
    waiting_ = delay(REST_MS, [this] { fly(); });
  }));
}

void reward_goods::fly() {
  const point end = counter_();
  play(tween(FLIGHT_SECONDS, easing::linear).to(x, end.x).to(y, end.y).to(alpha, ALPHA_ON_ARRIVAL).then([this] {
    land();
  }));
}

void reward_goods::land() {
  // A drop at rest has no arrival to report, and calling an empty function would throw.
  if (!is_in_flight()) return;
  hide();
  // The drop is hidden first, so the callback no longer counts it as in flight.
  std::exchange(on_arrival_, nullptr)();
}

void reward_goods::hide() {
  kill_tweens();
  waiting_.cancel();
  visible = false;
}

}  // namespace qm::obj
