#pragma once

#include "engine/ports/ports.hpp"
#include "host/posix/codecs.hpp"
#include "host/posix/device.hpp"
#include "host/posix/files.hpp"
#include "host/posix/network.hpp"
#include "host/posix/pictures.hpp"
#include "host/posix/storage.hpp"
#include "host/posix/text.hpp"

namespace qm {

/// The ports that the desktop and the headless host fill alike.
struct posix_services {
  posix_services(const device_options& options, job_runner& jobs, sqlite_storage::survives durability, bool draws)
      : storage(options.data_dir, durability),
        files(options.package, options.cache_dir.empty() ? options.data_dir / "cache" : options.cache_dir,
              options.unpacks_resources, jobs),
        pictures(jobs, draws),
        text(options.package),
        device(describe_device(options, files.cache())) {}

  /// Together with those that each host fills in its own way.
  ports as_ports(system_port& system, dialogs_port& dialogs, audio_port& audio, native_port* native,
                 script_port* script = nullptr, network_port* other_network = nullptr) {
    return {system, files, dialogs, storage, codecs, pictures, text, audio, other_network ? *other_network : network,
            native, script};
  }

  /// First, since it locks the data folder before the cache is touched.
  sqlite_storage storage;
  posix_files files;
  posix_codecs codecs;
  posix_pictures pictures;
  pango_text text;
  posix_network network;
  device_facts device;
};

}  // namespace qm
