#pragma once

#include <SDL_events.h>

#include "engine/display/touch.hpp"
#include "engine/runtime/runtime.hpp"
#include "host/desktop/desktop_dialogs.hpp"
#include "host/desktop/desktop_system.hpp"
#include "host/desktop/mixer_audio.hpp"
#include "host/desktop/worker.hpp"
#include "host/posix/gl_window.hpp"
#include "host/posix/services.hpp"
#include "host/posix/silent_audio.hpp"
#include "host/stand_in/native_side.hpp"

namespace qm {

/// Runs the engine in a window, which is the device's screen. Throws `std::runtime_error` when it cannot start.
class desktop_host {
 public:
  desktop_host(const device_options& options, bool fullscreen);

  /// Returns after the exiting event.
  void run();

 private:
  struct size {
    int width = 0;
    int height = 0;
  };

  size framebuffer() const;
  device_facts facts_of_window() const;
  void set_icon();

  int sleep_ms() const;
  void handle(const SDL_Event& event);
  void set_minimized(bool minimized);
  void add_mouse_touch(touch_phase phase, int window_x, int window_y);
  void add_finger_touch(touch_phase phase, const SDL_TouchFingerEvent& finger);
  void add_touch(int id, touch_phase phase, point share_of_window);
  void send_touches();

  worker loader_;
  /// Music takes long to decode, and no picture should queue behind it.
  worker sound_loader_;
  posix_services services_;
  gl_window window_;
  desktop_system system_;
  desktop_dialogs dialogs_;
  /// Null without an audio device.
  std::unique_ptr<resting_audio> mixer_;
  silent_audio silence_{services_.files};
  stand_in::native_side native_;
  runtime engine_;

  std::vector<touch> touches_;
  bool is_minimized_ = false;
};

}  // namespace qm
