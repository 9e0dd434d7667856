// The desktop program itself, in an offscreen window: what it takes to start, its memory, and its rest when minimised.
// Each run is a process of its own, so that it is charged with nothing else.

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "drive/driver.hpp"
#include "drive/game_state.hpp"
#include "engine/display/display_tree.hpp"
#include "engine/ports/ports.hpp"
#include "engine/runtime/timers.hpp"
#include "game/launch.hpp"
#include "host/desktop/desktop_host.hpp"
#include "host/posix/temp_folder.hpp"
#include "late_game.hpp"
#include "measure.hpp"

namespace qm::bench {
namespace {

namespace fs = std::filesystem;

constexpr char MODE[] = "release_mobile";

double process_cpu_ms() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// Gives the child's peak memory in MB.
double in_own_process(const std::function<void()>& work) {
  std::fflush(stdout);
  if (fork() == 0) {
    work();
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (wait3(&status, 0, &usage) < 0 || status != 0) throw std::runtime_error("a run failed");
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Runs the game until what `on_field` has set going quits it.
void play(const device_options& options, const std::function<connections()>& on_field) {
  desktop_host host(options, false);
  launch(MODE);
  connections running;
  connection watching = display_tree::getInstance().on_frame([&] {
    if (drive::current_screen() != 1) return;
    watching.cancel();
    running = on_field();
  });
  host.run();
}

void quit() { host_ports().system.quit(); }

void click_monster() {
  for (const auto& [type, state] : {std::pair{SDL_MOUSEBUTTONDOWN, SDL_PRESSED}, {SDL_MOUSEBUTTONUP, SDL_RELEASED}}) {
    SDL_Event event{
        .button = {.type = type, .button = SDL_BUTTON_LEFT, .state = static_cast<Uint8>(state), .x = 1000, .y = 400}};
    SDL_PushEvent(&event);
  }
}

connections fight_a_while() { return {every(100, click_monster), delay(20'000, quit)}; }

connections measure_start_and_rest() {
  constexpr double FADE_OUT_MS = 4000, REST_MS = 10'000;
  report("start_cpu_ms", process_cpu_ms());

  const auto minimize = [] {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
  };
  const auto cpu_before = std::make_shared<double>();
  return {delay(2000, minimize), delay(2000 + FADE_OUT_MS, [=] { *cpu_before = process_cpu_ms(); }),
          delay(2000 + FADE_OUT_MS + REST_MS, [=] {
            report("background_cpu_percent", 100 * (process_cpu_ms() - *cpu_before) / REST_MS);
            quit();
          })};
}

void run() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const temp_folder data;
  headless_options options;
  options.package = default_package();
  options.data_dir = data.path();

  in_own_process([&] {
    headless_host host(options);
    const drive::driver game(host, MODE, std::cout);
    drive::write_saved_game(host, late_game());
  });
  fs::remove_all(data.path() / "cache");

  report("peak_rss_mb", in_own_process([&] { play(options, fight_a_while); }));
  // Mesa then takes every call and fills no pixel, which is the GPU's work and not the game's.
  setenv("GALLIUM_NOOP", "1", 1);
  in_own_process([&] { play(options, measure_start_and_rest); });
}

}  // namespace
}  // namespace qm::bench

int main() { qm::bench::run(); }
