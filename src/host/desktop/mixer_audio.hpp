#pragma once

#include "engine/ports/audio.hpp"
#include "host/posix/files.hpp"

namespace qm {

class resting_audio : public audio_port {
 public:
  /// Once nothing sounds, lets go of the device, whose thread would go on mixing silence. The next sound takes it
  /// again.
  virtual void rest() = 0;
};

/// The sound card, through SDL_mixer. Null when there is none. It must outlive its clips.
std::unique_ptr<resting_audio> open_mixer_audio(const posix_files& files, job_runner& jobs);

}  // namespace qm
