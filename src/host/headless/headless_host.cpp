/*
 * Drives the engine by hand on a virtual clock. Everything that belongs to one run sits in a
 * single object, which a restart replaces, while the options, the wall time and the refusal of
 * writes stay with the host. Frames set the clock, after first running the timers due before them;
 * touches are sent between frames without moving it. Each turn closes with end_turn, which notices
 * a wish to quit and sends the exiting event once. From then on no more frames run.
 */
#include "host/headless/headless_host.hpp"

#include <cmath>
#include <thread>

#include "engine/display/display_tree.hpp"
#include "engine/render/renderer.hpp"
#include "host/common/engine_start.hpp"
#include "host/posix/dialogs.hpp"
#include "host/posix/disk.hpp"
#include "host/posix/gl_window.hpp"
#include "host/posix/services.hpp"

namespace qm {
namespace {

namespace fs = std::filesystem;

/// A peer answers in real time, so virtual time is held back this much each frame while one is awaited.
constexpr std::chrono::milliseconds PEER_GRACE{1};

struct virtual_system : system_port {
  virtual_system(const device_facts& facts, const signal<std::string_view>& debug_line)
      : facts(facts), debug_line(debug_line) {}

  const device_facts& device() const override { return facts; }
  double monotonic_ms() const override { return elapsed_ms; }
  // Derived from the elapsed time, so a jump of that clock moves both.
  double wall_ms() const override { return wall_at_start_ms + elapsed_ms; }
  double utc_offset_ms(double) const override { return zone_ms; }
  void set_keep_awake(bool keep_awake) override { keeps_awake = keep_awake; }
  void write_debug_line(std::string_view line) override { debug_line.emit(line); }
  void quit() override { wants_quit = true; }

  const device_facts& facts;
  const signal<std::string_view>& debug_line;
  double elapsed_ms = 0;
  double wall_at_start_ms = 0;
  double zone_ms = 0;
  bool keeps_awake = false;
  bool wants_quit = false;
};

class scripted_dialogs : public dialogs_port {
 public:
  std::optional<fs::path> next_choice;

  connection save_file(const std::string&, bytes content, std::function<void(dialog_answer)> on_done) override {
    return answer(std::move(content), std::move(on_done));
  }
  connection open_file(const std::string&, std::function<void(dialog_answer)> on_done) override {
    return answer(std::nullopt, std::move(on_done));
  }

 private:
  connection answer(std::optional<bytes> content, std::function<void(dialog_answer)> on_done) {
    // The choice is taken when the dialog is asked for, not when its job runs, so it serves this
    // dialog alone and the next one finds none.
    const auto choose = [chosen = std::exchange(next_choice, std::nullopt), content = std::move(content)] {
      return chosen ? use_chosen_file(*chosen, content) : dialog_answer{};
    };
    return jobs_.request(choose, std::move(on_done));
  }

  job_runner jobs_;
};

// Rounds to the nearest frame: half a second is 30 frames, and a time shorter than half a frame is
// none.
long frames_in(double seconds) { return std::lround(seconds * FRAME_RATE); }

}  // namespace

struct headless_host::run {
  run(const headless_options& options, double wall_ms, const signal<std::string_view>& debug_line)
      : services(options, options.loader ? *options.loader : jobs, options.saves_survive, options.render),
        system(services.device, debug_line),
        audio(services.files),
        stand_in([this](const std::string& url) { opened_pages.push_back(url); }) {
    system.wall_at_start_ms = wall_ms;
    system.zone_ms = options.utc_offset_ms;
    if (options.render) {
      window.emplace(options.on_display ? gl_window::kind::windowed : gl_window::kind::offscreen, options.width,
                     options.height);
    }
    native_port* const native = options.native ? options.native : options.has_stand_in ? &stand_in : nullptr;
    engine.emplace(system, options.seed);
    start_engine(services.as_ports(system, dialogs, audio, native, options.script, options.network), options.render);
  }

  // The order of these members matters. The services may be handed jobs, the system keeps a
  // reference to the services' device facts, and the engine comes after the ports it is given so
  // that it is destroyed before them.
  job_runner jobs;
  posix_services services;
  virtual_system system;
  scripted_dialogs dialogs;
  silent_audio audio;
  std::vector<std::string> opened_pages;
  stand_in::native_side stand_in;
  std::optional<gl_window> window;
  std::optional<runtime> engine;
  /// Frames are counted, not added up, so that sixty of them make exactly a second.
  long frame_count = 0;
  double skipped_ms = 0;
  bool has_exited = false;
};

// The options' now_ms counts here only; later starts go on from the wall time that the last run
// left.
headless_host::headless_host(headless_options initial)
    : options(std::move(initial)), wall_ms_between_runs_(options.now_ms) {
  restart();
}

headless_host::~headless_host() = default;

void headless_host::kill() {
  // Saved before the run is gone, because its clock goes with it.
  if (run_) wall_ms_between_runs_ = run_->system.wall_ms();
  run_.reset();
}

void headless_host::exit() {
  running().system.quit();
  // Sends the exiting event, unless the game had already quit and received it.
  end_turn();
  kill();
}

void headless_host::restart() {
  kill();
  run_ = std::make_unique<run>(options, wall_ms_between_runs_, debug_line);
  // The new run has a new storage, which knows nothing of an earlier refusal.
  refuse_writes(refuses_writes_);
}

bool headless_host::has_quit() const { return running().has_exited; }

void headless_host::frames(int count) {
  for (int i = 0; i < count; ++i) run_frame();
}

void headless_host::wait(double seconds) {
  for (long left = frames_in(seconds); left > 0 && !has_quit(); --left) run_frame();
}

bool headless_host::wait_until(const std::function<bool()>& is_done, double seconds) {
  // The condition is looked at before the patience, so it is tested once even with 0 seconds, and
  // a success in the last frame still counts.
  for (long left = frames_in(seconds); !is_done(); --left) {
    if (left <= 0 || has_quit()) return false;
    run_frame();
  }
  return true;
}

void headless_host::set_wall_clock(double epoch_ms) {
  wall_ms_between_runs_ = epoch_ms;
  // Shifts the start instead of the elapsed time, so no timer moves. With 5,000 ms elapsed, an
  // epoch of 1,000,000 puts the start at 995,000.
  if (run_) run_->system.wall_at_start_ms = epoch_ms - run_->system.elapsed_ms;
}

void headless_host::press(point position, int finger) { send(touch_phase::began, position, finger); }
void headless_host::move(point position, int finger) { send(touch_phase::moved, position, finger); }
void headless_host::release(point position, int finger) { send(touch_phase::ended, position, finger); }

void headless_host::tap(point position) { hold(position, 1 / FRAME_RATE); }

void headless_host::hold(point position, double seconds) {
  press(position);
  wait(seconds);
  release(position);
  run_frame();
}

void headless_host::drag(point from, point to, double seconds) {
  press(from);
  // At least one step, so that even a drag of no duration moves and the division below has no
  // zero. A drag of 0.1 seconds takes 6 steps, and the last lands exactly on the end point.
  const long steps = std::max(1L, frames_in(seconds));
  for (long step = 1; step <= steps; ++step) {
    run_frame();
    const double share = static_cast<double>(step) / static_cast<double>(steps);
    move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
  }
  release(to);
  run_frame();
}

void headless_host::back() {
  if (!has_quit()) running().engine->press_back_key();
  run_frame();
}

point headless_host::to_pixels(point units) const {
  const double scale = display_tree::getInstance().pixels_per_unit;
  return {units.x * scale, units.y * scale};
}

void headless_host::deactivate() {
  if (!has_quit()) running().engine->set_hidden(true);
}

void headless_host::activate() {
  if (!has_quit()) running().engine->set_hidden(false);
}

void headless_host::away(double seconds) {
  deactivate();
  // Both must grow together: the first shifts the moments of all later frames, the second moves
  // the clock now. After 60 frames and 10 seconds away, the clock stands at 11,000 and the next
  // frame falls at about 11,016.7. Without the first, that frame would set the clock back.
  run_->skipped_ms += seconds * 1000;
  run_->system.elapsed_ms += seconds * 1000;
  run_frame();
  activate();
  run_frame();
}

void headless_host::answer_next_dialog(fs::path chosen) { running().dialogs.next_choice = std::move(chosen); }

void headless_host::set_next_native_answer(stand_in::answer next) { running().stand_in.set_next_answer(next); }

void headless_host::refuse_writes(bool refuse) {
  refuses_writes_ = refuse;
  // May be called between runs; the next start then applies it.
  if (run_) run_->services.storage.set_read_only(refuse);
}

void headless_host::draw() {
  if (!running().window) throw std::runtime_error("there is no picture when rendering is off");
  renderer::getInstance().draw(device().screen_width, device().screen_height);
}

bitmap headless_host::screenshot() {
  draw();
  return renderer::getInstance().read_pixels();
}

void headless_host::save_screenshot(const fs::path& png) {
  if (!write_file(png, encode_png(screenshot()))) throw std::runtime_error("cannot write " + png.string());
}

const silent_audio& headless_host::audio() const { return running().audio; }

const std::vector<std::string>& headless_host::opened_pages() const { return running().opened_pages; }

bool headless_host::keeps_awake() const { return running().system.keeps_awake; }

// Calls that need a live run come through here, so after a kill they throw instead of following a
// null pointer.
headless_host::run& headless_host::running() const {
  if (!run_) throw std::logic_error("the host is not running");
  return *run_;
}

void headless_host::send(touch_phase phase, point position, int finger) {
  if (has_quit()) return;
  const touch changed{finger, phase, position};
  display_tree::getInstance().send_touches({&changed, 1});
  // A touch handler may have asked to quit, so the turn is closed even though no time has passed.
  end_turn();
}

void headless_host::run_timers_until(double ms) {
  double& clock = run_->system.elapsed_ms;
  // Asked afresh on each pass, since a turn may add or cancel timers.
  while (const auto due = scheduler::getInstance().next_due_ms()) {
    // A turn takes at least a millisecond, so that a timer that keeps setting itself cannot stop the clock.
    const double moment = std::max(std::ceil(*due), std::floor(clock) + 1);
    // A timer whose rounded moment reaches the limit is left for a later call. With the clock at
    // 16.67, one due at 20.3 runs at 21, and one already overdue runs at 17.
    if (moment >= ms || has_quit()) return;
    clock = moment;
    run_->engine->turn();
    end_turn();
  }
}

void headless_host::run_frame() {
  if (has_quit()) return;
  // Worked out from the count, so no rounding error builds up: the first frame falls at 16.67 ms
  // and the sixtieth at 1,000.
  const double moment = run_->skipped_ms + static_cast<double>(++run_->frame_count) * 1000 / FRAME_RATE;
  run_timers_until(moment);
  if (has_quit()) return;

  run_->system.elapsed_ms = moment;
  // Polled ahead of the frame, so that the frame can act on what arrived. The sleep costs real
  // time only.
  if (posix_network& network = run_->services.network; network.busy()) {
    std::this_thread::sleep_for(PEER_GRACE);
    network.poll();
  }
  run_->engine->frame();
  end_turn();
}

void headless_host::end_turn() {
  // The flag is raised before the event goes out, so a handler that leads back here does not send
  // it twice, and has_quit is already true while handlers run.
  if (run_->system.wants_quit && !std::exchange(run_->has_exited, true)) run_->engine->dispatch(EVENT_EXITING);
}

}  // namespace qm
