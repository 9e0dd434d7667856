#pragma once

#include "engine/ports/audio.hpp"
#include "engine/ports/codecs.hpp"
#include "engine/ports/files.hpp"
#include "engine/ports/native.hpp"
#include "engine/ports/network.hpp"
#include "engine/ports/pictures.hpp"
#include "engine/ports/storage.hpp"
#include "engine/ports/text.hpp"
#include "engine/runtime/system.hpp"

namespace qm {

/// All that a host does for the engine. The host owns the ports and keeps them until the runtime is gone. Whatever
/// takes a callback calls it in a later turn of the loop, and not at all once its connection is dropped.
struct ports {
  system_port& system;
  files_port& files;
  dialogs_port& dialogs;
  storage_port& storage;
  codecs_port& codecs;
  pictures_port& pictures;
  text_port& text;
  audio_port& audio;
  network_port& network;
  /// Null where there is no native side.
  native_port* native = nullptr;
  /// Null outside a browser.
  script_port* script = nullptr;
};

/// Hands the host's ports to the runtime that it has just made, for as long as that runs.
void install_ports(const ports& host_ports);
/// Those of the running engine. Throws `std::logic_error` before they are installed.
const ports& host_ports();

}  // namespace qm
