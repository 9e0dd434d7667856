#pragma once

#include <string>

#include "engine/runtime/connection.hpp"

namespace qm {

/// One sounding of a clip. It stops when it is destroyed.
class audio_channel {
 public:
  virtual ~audio_channel() = default;

  virtual void set_volume(double volume) = 0;
  virtual bool is_playing() const = 0;
};

class audio_clip {
 public:
  virtual ~audio_clip() = default;

  /// Plays `times` in a row without a gap, for ever when that is 0. Null when no channel is free.
  virtual std::unique_ptr<audio_channel> play(double volume, int times) = 0;
};

class audio_port {
 public:
  virtual ~audio_port() = default;

  /// An MP3 file; answers with null when it is missing or broken.
  virtual connection load(const std::string& url, std::function<void(std::shared_ptr<audio_clip>)> on_done) = 0;
};

}  // namespace qm
