#include "engine/runtime/runtime.hpp"

#include <stdexcept>

#include "engine/display/display_tree.hpp"
#include "engine/motion/tween.hpp"
#include "engine/runtime/timers.hpp"

namespace qm {
namespace {

runtime* running = nullptr;

/// A frame may run this early, so that the jitter of a 60 Hz monitor does not make it miss its refresh.
constexpr double FRAME_SLACK_MS = 2;

}  // namespace

runtime::runtime(ports host_ports, std::uint64_t seed) : ports_(host_ports), random_(seed), scope_(std::in_place) {
  running = this;
  // Made first, so that they outlive every singleton of the game.
  scheduler::getInstance();
  tween_clock::getInstance();
  display_tree::getInstance();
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
  display_tree& tree = display_tree::getInstance();
  tree.advance_frame();
  tree.release_retired();
}

bool runtime::catch_up() {
  const double now = ports_.system.monotonic_ms();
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
  if (display_tree::getInstance().is_started() || !tween_clock::getInstance().is_idle()) {
    wake_ms = std::min(wake_ms.value_or(next_frame_ms_), next_frame_ms_);
  }
  if (!wake_ms) return std::nullopt;
  return std::max(0.0, *wake_ms - ports_.system.monotonic_ms());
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
