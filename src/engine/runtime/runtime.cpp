#include "engine/runtime/runtime.hpp"

#include <stdexcept>

#include "engine/runtime/timers.hpp"
#include "engine/runtime/tween.hpp"

namespace qm {
namespace {

runtime* running = nullptr;

/// A frame may run this early, so that the jitter of a 60 Hz monitor does not make it miss its refresh.
constexpr double FRAME_SLACK_MS = 2;

}  // namespace

struct runtime::frame_step : slot {
  frame_step(std::function<void()> run_step, std::function<bool()> says_busy)
      : run(std::move(run_step)), is_busy(std::move(says_busy)) {}

  std::function<void()> run;
  std::function<bool()> is_busy;
};

runtime::runtime(system_port& system, std::uint64_t seed) : system_(system), random_(seed), scope_(std::in_place) {
  running = this;
  // Made first, so that they outlive every singleton of the game.
  scheduler::getInstance();
  tween_clock::getInstance();
}

runtime::~runtime() {
  scope_.reset();
  running = nullptr;
}

runtime& runtime::current() {
  if (!running) throw std::logic_error("[runtime] none is running");
  return *running;
}

void runtime::turn() { scheduler::getInstance().run_due(); }

void runtime::frame() {
  turn();
  tween_clock::getInstance().advance();
  frame_steps_.for_each([](frame_step& each) { each.run(); });
}

connection runtime::add_frame_step(std::function<void()> step, std::function<bool()> is_busy) {
  return frame_steps_.add(std::make_shared<frame_step>(std::move(step), std::move(is_busy)));
}

bool runtime::catch_up() {
  const double now = system_.monotonic_ms();
  if (now < next_frame_ms_ - FRAME_SLACK_MS) {
    turn();
    return false;
  }
  // The game measures its own elapsed time, so frames that were missed are dropped and not run in a burst.
  next_frame_ms_ = (now - next_frame_ms_ > FRAME_MS ? now : next_frame_ms_) + FRAME_MS;
  frame();
  return true;
}

std::optional<double> runtime::idle_ms() const {
  std::optional<double> wake_ms = scheduler::getInstance().next_due_ms();
  bool is_busy = !tween_clock::getInstance().is_idle();
  frame_steps_.for_each([&](frame_step& each) { is_busy = is_busy || each.is_busy(); });
  if (is_busy) {
    wake_ms = std::min(wake_ms.value_or(next_frame_ms_), next_frame_ms_);
  }
  if (!wake_ms) return std::nullopt;
  return std::max(0.0, *wake_ms - system_.monotonic_ms());
}

void runtime::set_hidden(bool is_hidden) {
  is_hidden_ = is_hidden;
  announce_activity();
}

void runtime::set_covered(bool is_covered) {
  is_covered_ = is_covered;
  announce_activity();
}

void runtime::announce_activity() { dispatch(is_hidden_ || is_covered_ ? EVENT_DEACTIVATE : EVENT_ACTIVATE); }

void runtime::press_back_key() { back_key_captors_.empty() ? dispatch(EVENT_BACK_KEY) : back_key_captors_.emit(); }

// Not std::uniform_real_distribution, which differs between standard libraries.
double runtime::random_unit() { return static_cast<double>(random_() >> 11) * 0x1p-53; }

}  // namespace qm
