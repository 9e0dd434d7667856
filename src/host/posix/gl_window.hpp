#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace qm {

/// A window with a current OpenGL ES 2 context. Throws `std::runtime_error` when there can be none.
class gl_window {
 public:
  enum class kind { offscreen, windowed, fullscreen };

  gl_window(kind shown, int width, int height);
  ~gl_window();

  SDL_Window* handle() const;

 private:
  struct parts;
  std::unique_ptr<parts> parts_;
};

/// The desktop's own message box, which waits to be closed. Where there is no display it shows nothing and returns;
/// where the box cannot be drawn, the standard error says why.
void show_message_box(const std::string& title, const std::string& text);

}  // namespace qm
