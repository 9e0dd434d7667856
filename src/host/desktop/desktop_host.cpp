#include "host/desktop/desktop_host.hpp"

#include <SDL.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>

#include "engine/display/display_tree.hpp"
#include "engine/render/renderer.hpp"
#include "host/common/engine_start.hpp"
#include "host/desktop/user_folders.hpp"
#include "host/posix/c_handle.hpp"

namespace qm {
namespace {

constexpr int MOUSE_FINGER = -1;
/// How soon work that goes on beside the loop is looked at again.
constexpr double POLL_MS = 2;
/// How soon a minimised window notices that it is wanted again.
constexpr double LONGEST_SLEEP_MS = 100;

}  // namespace

desktop_host::desktop_host(const device_options& options, bool fullscreen)
    : services_(options, loader_, sqlite_storage::survives::power_cut, true),
      window_(fullscreen ? gl_window::kind::fullscreen : gl_window::kind::windowed, options.width, options.height),
      system_(facts_of_window()),
      dialogs_(user_folders::documents()),
      mixer_(open_mixer_audio(services_.files, sound_loader_)),
      native_([](const std::string& url) { SDL_OpenURL(url.c_str()); }),
      engine_(system_, std::random_device()()) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
  SDL_GL_SetSwapInterval(1);
  set_icon();
  start_engine(services_.as_ports(system_, dialogs_, mixer_ ? static_cast<audio_port&>(*mixer_) : silence_, &native_),
               true);
}

void desktop_host::run() {
  while (!system_.wants_quit()) {
    // Input shows no sooner than the next frame anyway, and on some drivers SDL's own wait wakes every millisecond.
    SDL_Delay(sleep_ms());
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    send_touches();

    loader_.poll();
    sound_loader_.poll();
    dialogs_.poll();
    services_.network.poll();
    if (is_minimized_ && mixer_) mixer_->rest();

    if (engine_.catch_up() && !is_minimized_) {
      const auto [width, height] = framebuffer();
      renderer::getInstance().draw(width, height);
      SDL_GL_SwapWindow(window_.handle());
    }
  }
  engine_.dispatch(EVENT_EXITING);
}

desktop_host::size desktop_host::framebuffer() const {
  size pixels;
  SDL_GL_GetDrawableSize(window_.handle(), &pixels.width, &pixels.height);
  return pixels;
}

device_facts desktop_host::facts_of_window() const {
  device_facts facts = services_.device;
  // The game lies on its side whatever the screen does, so an upright window shows it between bars.
  const auto [width, height] = framebuffer();
  facts.screen_width = std::max(width, height);
  facts.screen_height = std::min(width, height);
  return facts;
}

void desktop_host::set_icon() {
  // Read here and not through the pictures port, since a window's icon is not premultiplied.
  const std::string file = services_.files.path_of("embedded/icon.png");
  int width = 0, height = 0;
  const c_handle<stbi_uc, stbi_image_free> pixels(stbi_load(file.c_str(), &width, &height, nullptr, 4));
  if (!pixels) return;
  const c_handle<SDL_Surface, SDL_FreeSurface> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window_.handle(), icon.get());
}

int desktop_host::sleep_ms() const {
  // What is above a stopped game still has to be drawn while the window shows.
  double ms = is_minimized_ ? LONGEST_SLEEP_MS : FRAME_MS;
  if (loader_.busy() || sound_loader_.busy() || services_.network.busy()) ms = POLL_MS;
  return static_cast<int>(std::ceil(std::min(ms, engine_.idle_ms().value_or(ms))));
}

void desktop_host::handle(const SDL_Event& event) {
  switch (event.type) {
    // SIGINT and SIGTERM arrive as this too.
    case SDL_QUIT: system_.quit(); break;
    case SDL_WINDOWEVENT:
      // A window comes back in many ways, so that is left to its flags to tell.
      set_minimized(event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) engine_.press_back_key();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      add_mouse_touch(event.button.state == SDL_PRESSED ? touch_phase::began : touch_phase::ended, event.button.x,
                      event.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) add_mouse_touch(touch_phase::moved, event.motion.x, event.motion.y);
      break;
    case SDL_FINGERDOWN: add_finger_touch(touch_phase::began, event.tfinger); break;
    case SDL_FINGERMOTION: add_finger_touch(touch_phase::moved, event.tfinger); break;
    case SDL_FINGERUP: add_finger_touch(touch_phase::ended, event.tfinger); break;
  }
}

void desktop_host::set_minimized(bool minimized) {
  if (std::exchange(is_minimized_, minimized) == minimized) return;
  send_touches();
  engine_.set_hidden(minimized);
}

void desktop_host::add_mouse_touch(touch_phase phase, int window_x, int window_y) {
  size window;
  SDL_GetWindowSize(window_.handle(), &window.width, &window.height);
  add_touch(MOUSE_FINGER, phase, {(window_x + 0.5) / window.width, (window_y + 0.5) / window.height});
}

void desktop_host::add_finger_touch(touch_phase phase, const SDL_TouchFingerEvent& finger) {
  add_touch(static_cast<int>(finger.fingerId), phase, {finger.x, finger.y});
}

void desktop_host::add_touch(int id, touch_phase phase, point share_of_window) {
  // Fingers that change together make one event, in which each appears once.
  if (std::ranges::count(touches_, id, &touch::id) > 0) send_touches();
  const auto [width, height] = framebuffer();
  touches_.push_back(
      {id, phase, renderer::to_screen({share_of_window.x * width, share_of_window.y * height}, width, height)});
}

void desktop_host::send_touches() {
  if (touches_.empty()) return;
  display_tree::getInstance().send_touches(touches_);
  touches_.clear();
}

}  // namespace qm
