#pragma once

#include "engine/display/display_object.hpp"
#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "host/posix/device.hpp"
#include "host/posix/silent_audio.hpp"
#include "host/posix/storage.hpp"
#include "host/stand_in/native_side.hpp"

namespace qm {

struct headless_options : device_options {
  std::uint64_t seed = 1;
  /// The wall clock at the first start: noon UTC on 1 June 2025.
  double now_ms = 1'748'779'200'000;
  double utc_offset_ms = 0;
  /// Without it nothing touches the GPU and pictures are measured but not decoded.
  bool render = false;
  /// Draws into a window of the display rather than offscreen, for comparisons with programs that need one.
  bool on_display = false;
  /// What an acknowledged save has to survive. Waiting for the disk would make hours of play take as long as they last.
  sqlite_storage::survives saves_survive = sqlite_storage::survives::crash;
  /// Loads files and pictures in place of the host's own runner, which does so on the loop.
  job_runner* loader = nullptr;
  /// Without it, and without `native`, there is no native side.
  bool has_stand_in = true;
  /// These belong to the caller. A native side takes the place of the stand-in, a network that of the real one.
  native_port* native = nullptr;
  script_port* script = nullptr;
  network_port* network = nullptr;
};

/// Runs the engine with no window, on virtual clocks and real files, so that a run is repeatable and hours pass in
/// seconds. Time moves only inside its calls. Positions are in screen pixels.
class headless_host {
 public:
  static constexpr double DEFAULT_PATIENCE_SECONDS = 120;

  /// Starts a runtime with nothing on it. Throws `std::runtime_error` when the data folder cannot be used.
  explicit headless_host(headless_options initial);
  ~headless_host();

  /// Read at every start.
  headless_options options;

  /// Ends the run without warning, as a crash does.
  void kill();
  /// Ends the run by way of the exiting event, as closing the window does.
  void exit();
  /// Kills the run if there is one and starts an empty one on the same saves. The wall clock goes on.
  void restart();
  /// The game has asked to quit and has had its exiting event; time no longer moves.
  bool has_quit() const;

  void frames(int count = 1);
  /// Runs the frames of that time, and the timers that fall due between them at their own moments.
  void wait(double seconds);
  /// Looks before every frame; false when the patience ran out.
  [[nodiscard]] bool wait_until(const std::function<bool()>& is_done, double seconds = DEFAULT_PATIENCE_SECONDS);
  void set_wall_clock(double epoch_ms);

  /// One input event each; no time passes.
  void press(point position, int finger = 0);
  void move(point position, int finger = 0);
  void release(point position, int finger = 0);
  /// Each of these ends with a frame.
  void tap(point position);
  void tap(const display_object& target) { tap(target.global_bounds().center()); }
  void hold(point position, double seconds);
  void drag(point from, point to, double seconds);
  void back();
  /// From design units.
  point to_pixels(point units) const;

  void deactivate();
  void activate();
  /// Goes to the background, where both clocks jump by that much, and comes back.
  void away(double seconds);

  /// The file chosen in the next dialog. A dialog that finds none is cancelled.
  void answer_next_dialog(std::filesystem::path chosen);
  void set_next_native_answer(stand_in::answer next);
  /// Lasts across restarts.
  void refuse_writes(bool refuse = true);

  /// Frames are drawn only when these ask for it; they throw `std::runtime_error` unless the options say `render`.
  void draw();
  bitmap screenshot();
  void save_screenshot(const std::filesystem::path& png);

  const silent_audio& audio() const;
  /// The addresses that a desktop would have opened in the browser.
  const std::vector<std::string>& opened_pages() const;
  bool keeps_awake() const;
  /// Hears the debug output.
  signal<std::string_view> debug_line;

 private:
  struct run;

  run& running() const;
  void send(touch_phase phase, point position, int finger);
  void run_timers_until(double ms);
  void run_frame();
  void end_turn();

  std::unique_ptr<run> run_;
  double wall_ms_between_runs_;
  bool refuses_writes_ = false;
};

}  // namespace qm
