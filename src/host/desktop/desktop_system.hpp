/*
 * Supplies the engine with its clocks and device facts on a desktop, and holds a request to quit
 * until the host reads it.
 */
#pragma once

#include <chrono>

#include "engine/runtime/system.hpp"

namespace qm {

/// The machine's real clocks, screen saver and terminal.
class desktop_system : public system_port {
 public:
  explicit desktop_system(device_facts facts) : facts_(std::move(facts)) {}

  const device_facts& device() const override { return facts_; }
  double monotonic_ms() const override;
  double wall_ms() const override;
  double utc_offset_ms(double at_wall_ms) const override;
  void set_keep_awake(bool keep_awake) override;
  void write_debug_line(std::string_view line) override;
  // Only notes the wish; nothing ends here, and the flag is never lowered again.
  void quit() override { wants_quit_ = true; }

  bool wants_quit() const { return wants_quit_; }

 private:
  device_facts facts_;
  // Set when the object is built, from a clock that changes to the system time cannot move.
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool wants_quit_ = false;
};

}  // namespace qm
