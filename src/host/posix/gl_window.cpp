/*
 * Opens an SDL window with an OpenGL ES 2 context, and shows error boxes by way of the same video
 * start-up. `gl_window` starts video, sets the context attributes, creates the window and then the
 * context; a failure of either creation throws with SDL's own error text. `show_message_box`
 * starts video for itself and shuts SDL down again before it returns.
 */
#include "host/posix/gl_window.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "host/posix/c_handle.hpp"

namespace qm {
namespace {

[[noreturn]] void fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// `SDL_Quit` ends every subsystem and not just video, so nothing else may still be using SDL when
// one of these goes.
struct video_system {
  explicit video_system(bool offscreen) {
    if (offscreen) {
      // The driver is chosen when the subsystem starts, so the hint has to come first. Its
      // priority also beats a driver named in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
  }
  video_system(const video_system&) = delete;
  ~video_system() { SDL_Quit(); }
};

// Video must have been started: before that SDL reports a null driver name, which cannot become a
// `string_view`.
bool shows_nothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

/// Without a display SDL quietly settles for a driver that shows nothing.
bool has_fallen_back() { return shows_nothing() && !SDL_GetHint(SDL_HINT_VIDEODRIVER); }

Uint32 flags_of(gl_window::kind shown) {
  if (shown == gl_window::kind::offscreen) return SDL_WINDOW_OPENGL;
  const Uint32 windowed = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return shown == gl_window::kind::fullscreen ? windowed | SDL_WINDOW_FULLSCREEN_DESKTOP : windowed;
}

}  // namespace

// Members go in reverse order: the context, then the window, then the video system that both
// depend on.
struct gl_window::parts {
  explicit parts(bool offscreen) : video(offscreen) {}

  video_system video;
  c_handle<SDL_Window, SDL_DestroyWindow> window;
  c_handle<void, SDL_GL_DeleteContext> context;
};

gl_window::gl_window(kind shown, int width, int height) : parts_(std::make_unique<parts>(shown == kind::offscreen)) {
  // The offscreen kind passes this test, since `video_system` has set the driver hint itself.
  if (has_fallen_back()) throw std::runtime_error("cannot open a display: start the game from a graphical session");

  // SDL reads these attributes when the window and the context are created, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  parts_->window.reset(
      SDL_CreateWindow("Questmarch", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags_of(shown)));
  if (!parts_->window) fail("cannot open a window");
  parts_->context.reset(SDL_GL_CreateContext(handle()));
  if (!parts_->context) fail("cannot start OpenGL ES 2");
}

gl_window::~gl_window() = default;

SDL_Window* gl_window::handle() const { return parts_->window.get(); }

void show_message_box(const std::string& title, const std::string& text) {
  try {
    const video_system video(false);
    if (!shows_nothing() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
      fmt::print(stderr, "cannot show a message box: {}\n", SDL_GetError());
    }
  } catch (const std::runtime_error&) {
    // No display: the standard error is all there is.
  }
}

}  // namespace qm
