#pragma once

#include "engine/ports/audio.hpp"
#include "host/posix/files.hpp"

namespace qm {

/// The sound card, through SDL_mixer. Null when there is none. It must outlive its clips.
std::unique_ptr<audio_port> open_mixer_audio(const posix_files& files, job_runner& jobs);

}  // namespace qm
