#pragma once

#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "host/posix/c_handle.hpp"
#include "support/environment.hpp"

namespace qm::test {

/// An X server with no screen behind it, which the windows of this process and of its children open on.
class virtual_display {
 public:
  ~virtual_display() { kill(server_id_, SIGTERM); }

 private:
  int read_number() {
    int number = 0;
    if (std::fscanf(output_.get(), "%d", &number) != 1) throw std::runtime_error("Xvfb did not start");
    return number;
  }

  /// Prints its process id, and the display's number once that is ready.
  c_handle<FILE, pclose> output_{popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24", "r")};
  pid_t server_id_ = read_number();
  environment_variable display_{"DISPLAY", ":" + std::to_string(read_number())};
  environment_variable driver_{"SDL_VIDEODRIVER", "x11"};
  environment_variable silence_{"SDL_AUDIODRIVER", "dummy"};
};

}  // namespace qm::test
