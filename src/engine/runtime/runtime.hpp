#pragma once

#include <optional>
#include <random>

#include "engine/ports/ports.hpp"
#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

inline constexpr double FRAME_RATE = 60;
inline constexpr double FRAME_MS = 1000 / FRAME_RATE;

// Dispatched on the runtime, at the word of the host.
inline constexpr event<> EVENT_ACTIVATE{"activate"};
inline constexpr event<> EVENT_DEACTIVATE{"deactivate"};
inline constexpr event<> EVENT_EXITING{"exiting"};
inline constexpr event<> EVENT_BACK_KEY{"back_key"};

/// One run of the engine. The host makes it over its ports and drives it; its end is the end of every singleton.
class runtime : public event_dispatcher {
 public:
  runtime(ports host_ports, std::uint64_t seed);
  ~runtime();

  static runtime& current();

  /// Runs the timers that are due. The host may call it between frames.
  void turn();
  /// One 60 Hz tick: a turn, the tweens, then the display tree's frame unless that is stopped.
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

  const ports& host_ports() const { return ports_; }
  double random_unit();

 private:
  void announce_activity();

  ports ports_;
  std::mt19937_64 random_;
  double next_frame_ms_ = 0;
  bool is_hidden_ = false;
  bool is_covered_ = false;
  signal<> back_key_captors_;
  std::optional<singleton_scope> scope_;
};

inline const ports& host_ports() { return runtime::current().host_ports(); }
inline const device_facts& device() { return host_ports().system.device(); }

/// Uniform in [0, 1).
inline double random_unit() { return runtime::current().random_unit(); }
/// Uniform in [low, high).
inline double random_between(double low, double high) { return low + random_unit() * (high - low); }

}  // namespace qm
