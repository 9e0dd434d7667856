#pragma once

#include <optional>
#include <random>

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "engine/runtime/system.hpp"

namespace qm {

inline constexpr double FRAME_RATE = 60;
inline constexpr double FRAME_MS = 1000 / FRAME_RATE;

// Dispatched on the runtime, at the word of the host.
inline constexpr event<> EVENT_ACTIVATE{"activate"};
inline constexpr event<> EVENT_DEACTIVATE{"deactivate"};
inline constexpr event<> EVENT_EXITING{"exiting"};
inline constexpr event<> EVENT_BACK_KEY{"back_key"};

/// One run of the engine. The host makes it over its system's clocks and drives it; its end is the end of every
/// singleton. The rings above it add their own steps to the frame.
class runtime : public event_dispatcher {
 public:
  runtime(system_port& system, std::uint64_t seed);
  ~runtime();

  static runtime& current();

  /// Runs the timers that are due. The host may call it between frames.
  void turn();
  /// One 60 Hz tick: a turn, the tweens, then the steps of the rings above.
  void frame();
  /// Runs a frame when the clock has made one due, else a turn, however often it is called; true for a frame.
  bool catch_up();
  /// How long the host may sleep before it calls `catch_up` again; empty when nothing is waiting to run.
  std::optional<double> idle_ms() const;

  /// The game is active while its window is not hidden and nothing of the native side, such as a video, covers it.
  void set_hidden(bool is_hidden);
  void set_covered(bool is_covered);

  void press_back_key();
  /// For as long as the connection lasts, the key goes to the listener and not to the game.
  connection capture_back_key(std::function<void()> listener) { return back_key_captors_.connect(std::move(listener)); }

  /// Runs `step` in every frame after those added before it, for as long as the connection lasts. The host does not
  /// sleep through a frame while `is_busy` says that the step has work in it.
  connection add_frame_step(std::function<void()> step, std::function<bool()> is_busy);

  system_port& system() const { return system_; }
  double random_unit();

 private:
  struct frame_step;

  void announce_activity();

  system_port& system_;
  std::mt19937_64 random_;
  double next_frame_ms_ = 0;
  bool is_hidden_ = false;
  bool is_covered_ = false;
  signal<> back_key_captors_;
  slot_list<frame_step> frame_steps_;
  std::optional<singleton_scope> scope_;
};

inline const device_facts& device() { return runtime::current().system().device(); }

/// Uniform in [0, 1).
inline double random_unit() { return runtime::current().random_unit(); }
/// Uniform in [low, high).
inline double random_between(double low, double high) { return low + random_unit() * (high - low); }

}  // namespace qm
