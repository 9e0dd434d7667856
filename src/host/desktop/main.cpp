/*
 * Reads the command line into the device options, fills in the user's folders where none was
 * named, then opens the host, launches the chosen mode and runs until the host returns.
 */
#include <cctype>
#include <optional>

#include "game/launch.hpp"
#include "host/cli/command_line.hpp"
#include "host/desktop/desktop_host.hpp"
#include "host/desktop/user_folders.hpp"
#include "host/posix/gl_window.hpp"
#include "host/posix/storage.hpp"

namespace {

/// Started from the desktop's menu, the game has no terminal to say this on.
void tell_in_a_message_box(std::string text) {
  // Needs a text that is not empty. The inner cast is there because toupper is undefined for
  // negative char values.
  text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  qm::show_message_box("Questmarch", text + '.');
}

}  // namespace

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
    // Declared outside the try block, so that only opening the host is guarded and the host
    // outlives the block.
    std::optional<qm::desktop_host> host;
    try {
      host.emplace(device, fullscreen);
    } catch (const qm::folder_in_use& busy) {
      tell_in_a_message_box(busy.what());
      throw;
    }
    qm::launch(arguments.mode());
    host->run();
  });
}
