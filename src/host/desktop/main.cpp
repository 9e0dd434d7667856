#include "game/launch.hpp"
#include "host/cli/command_line.hpp"
#include "host/desktop/desktop_host.hpp"
#include "host/desktop/user_folders.hpp"

int main(int argc, char** argv) {
  qm::device_options device;
  bool fullscreen = false;
  qm::command_line arguments("questmarch", "Tap monsters, hire mercenaries and walk 1000 miles to the dragon.", device);
  arguments.add_flag("--fullscreen", fullscreen, "Fill the display");

  return arguments.run(argc, argv, [&] {
    if (device.data_dir.empty()) {
      device.data_dir = qm::user_folders::data();
      device.cache_dir = qm::user_folders::cache();
    }
    qm::desktop_host host(device, fullscreen);
    qm::launch(arguments.mode());
    host.run();
  });
}
