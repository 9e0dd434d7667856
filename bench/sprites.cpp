// The same swarm of sprites through our display tree, SDL's renderer, SFML's vertex array and LÖVE's sprite batch, on
// one virtual display and its driver. Each draws alone in a process of its own, as a game does, and they take turns
// over several rounds, so that whatever else the machine is doing weighs on all alike. A ratio compares the frames of
// one round, which ran within seconds of each other, since the machine's speed drifts over a longer run.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/display/display_tree.hpp"
#include "engine/display/image.hpp"
#include "host/desktop/child_process.hpp"
#include "host/headless/headless_host.hpp"
#include "host/posix/c_handle.hpp"
#include "host/posix/temp_folder.hpp"
#include "support/virtual_display.hpp"
#include "swarm.hpp"

namespace qm::bench {
namespace {

// An odd number, so that the median is a round that was really run.
constexpr int ROUNDS = 9;
const device_options SCREEN;

// Builds the picture once: 8 by 8 pixels of four bytes, 256 bytes of 128.
const bitmap& half_clear() {
  static const bitmap picture{SIDE, SIDE, std::vector<std::uint8_t>(4 * SIDE * SIDE, 128)};
  return picture;
}

void race_ours() {
  const temp_folder data;
  headless_options options{.render = true, .on_display = true};
  // The race reads no game data, so one empty folder serves as both package and data directory.
  options.data_dir = options.package = data.path();
  headless_host host(options);
  // Takes the window of the GL context that is current on this thread, so the host has to be made
  // first.
  SDL_Window* const window = SDL_GL_GetCurrentWindow();

  const texture shown = texture::from_bitmap(half_clear(), 1);
  std::vector<ptr<image>> images(SPRITES);
  // The images share one texture, as the sprites of the other racers do.
  for (auto& each : images) each = display_tree::getInstance().root().add<image>(shown);

  swarm sprites(SCREEN.width, SCREEN.height);
  race(
      sprites,
      [&] {
        // Moving the images is part of the timed work, as rewriting the vertices is for SFML.
        for (int i = 0; i < SPRITES; ++i) images[i]->set_position(sprites.x(i), sprites.y(i));
        host.frames();
        host.draw();
        glFinish();
      },
      [&] { SDL_GL_SwapWindow(window); });
}

void race_sdl() {
  // Both hints have to be set before the renderer is created, which is when SDL reads them.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  const c_handle<SDL_Window, SDL_DestroyWindow> window(
      SDL_CreateWindow("", 0, 0, SCREEN.width, SCREEN.height, SDL_WINDOW_OPENGL));
  const c_handle<SDL_Renderer, SDL_DestroyRenderer> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
  SDL_RendererInfo info{};
  // The driver hint is a mere request and SDL may pick another renderer, so the name is checked
  // before anything is timed.
  if (SDL_GetRendererInfo(renderer.get(), &info) != 0 || std::string_view(info.name) != "opengles2") {
    throw std::runtime_error("SDL has no OpenGL ES 2 renderer here");
  }

  SDL_Texture* const texture =
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE);
  SDL_UpdateTexture(texture, nullptr, half_clear().pixels.data(), 4 * SIDE);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Linear filtering matters because the swarm stands at fractional positions; SFML's smooth
  // texture does the same.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  swarm sprites(SCREEN.width, SCREEN.height);
  race(
      sprites,
      [&] {
        SDL_RenderClear(renderer.get());
        for (int i = 0; i < SPRITES; ++i) {
          const SDL_FRect place{static_cast<float>(sprites.x(i)), static_cast<float>(sprites.y(i)), SIDE, SIDE};
          SDL_RenderCopyF(renderer.get(), texture, nullptr, &place);
        }
        // With batching on, the copies are still queued in SDL. Unless they are flushed here,
        // glFinish would have nothing of them to wait for, and their cost would slip into the
        // untimed present.
        SDL_RenderFlush(renderer.get());
        glFinish();
      },
      [&] {
        SDL_RenderPresent(renderer.get());
        // Empties the event queue, outside the timed part.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
      });
}

// The name is the key under which frame times are gathered and reported; the command holds the
// program followed by its arguments.
struct contender {
  std::string name;
  std::vector<std::string> command;
};

// What one run printed. The defaults, an empty name and zero, mark a line that never came.
struct result {
  std::string renderer;
  double frame_ms = 0;
};

// Runs one racer to its end and reads the two lines that race() prints. Throws if it cannot start,
// fails, or leaves either line out, so that no partial result reaches the medians.
result run_alone(const contender& racing) {
  const auto child = child_process::start(racing.command);
  if (!child) throw std::runtime_error("cannot start " + racing.command.front());
  // Polling gives nothing until the child has ended. The sleep between polls keeps this process
  // from competing with the racer for the processor.
  std::optional<child_process::result> ended;
  while (!(ended = child->poll())) std::this_thread::sleep_for(std::chrono::milliseconds(20));

  result found;
  std::istringstream lines(ended->output);
  for (std::string line; std::getline(lines, line);) {
    // Both prefixes are nine characters long with their space. Lines that begin otherwise, such as
    // a library's own messages, are passed over.
    if (line.starts_with("renderer ")) found.renderer = line.substr(9);
    if (line.starts_with("frame_ms ")) found.frame_ms = std::stod(line.substr(9));
  }
  // Written as a negation so that a NaN fails as well as zero.
  if (ended->status != 0 || found.renderer.empty() || !(found.frame_ms > 0)) {
    throw std::runtime_error(racing.name + " did not finish the race:\n" + ended->output);
  }
  return found;
}

// Runs every contender once per round and reports medians, then the ratios. It draws nothing
// itself: its own racers are this same program, started again with a role as argument.
void compare() {
  // Has to outlive all the runs, since the children draw on it.
  const test::virtual_display display;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string width = std::to_string(SCREEN.width), height = std::to_string(SCREEN.height);
  std::vector<contender> field{{"ours", {self, "ours"}},
                               {"sdl", {self, "sdl"}},
                               {"sfml", {QM_SFML_RACER, width, height}},
                               {"love", {"love", QM_LOVE_RACER, width, height}}};

  std::map<std::string, std::vector<double>> frame_ms;
  std::string renderer;
  for (int round = 0; round < ROUNDS; ++round) {
    for (const contender& racing : field) {
      const result run = run_alone(racing);
      // The first run sets the driver's name and each later one must match it, as times from
      // different drivers cannot be compared.
      if (!renderer.empty() && run.renderer != renderer) {
        throw std::runtime_error("the contenders draw with different drivers: " + renderer + ", " + run.renderer);
      }
      renderer = run.renderer;
      frame_ms[racing.name].push_back(run.frame_ms);
    }
    // Moves the first to the back: ours, sdl, sfml, love becomes sdl, sfml, love, ours. Nobody
    // keeps the place after the same pause or start-up.
    std::rotate(field.begin(), field.begin() + 1, field.end());
  }

  fmt::print("sprite_gl_renderer {}\n", renderer);
  const double ours = quantile(frame_ms["ours"], 0.5);
  report("sprite_frame_ms", ours);
  for (const char* peer : {"sdl", "sfml", "love"})
    report(fmt::format("sprite_frame_ms_{}", peer), quantile(frame_ms[peer], 0.5));
  for (const char* peer : {"sdl", "sfml", "love"}) {
    std::vector<double> ratios;
    // Each contender adds one time per round, so the index is the round whatever the order was. 2
    // ms against 4 ms gives 0.5: below one, ours is faster.
    for (int round = 0; round < ROUNDS; ++round) ratios.push_back(frame_ms["ours"][round] / frame_ms[peer][round]);
    report(fmt::format("sprite_ratio_vs_{}", peer), quantile(ratios, 0.5));
  }
}

}  // namespace
}  // namespace qm::bench

int main(int argc, char** argv) {
  const std::string_view role = argc > 1 ? argv[1] : "";
  if (role == "ours") {
    qm::bench::race_ours();
  } else if (role == "sdl") {
    qm::bench::race_sdl();
  } else {
    // Any other argument, or none, runs the comparison.
    qm::bench::compare();
  }
}
