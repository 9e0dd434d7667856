#pragma once

#include "engine/ports/audio.hpp"

namespace qm {

/// One sound file, which loads from the moment it is made and may sound several times at once.
class sound_item {
 public:
  static constexpr int FOR_EVER = 0;

  /// The file is the sound's path in the cache.
  sound_item(unsigned type, std::string file);
  sound_item(const sound_item&) = delete;

  /// A sound that is still loading starts when it is in. False when its file is broken or no channel is free; a
  /// broken or missing file counts as a miss.
  bool play(double volume, int loop_count);
  void stop();

  /// Its id among the tracks, or among the effects.
  unsigned type() const { return type_; }
  double volumn() const { return volume_; }
  void set_volumn(double volume);
  /// A fade replaces the one that is running.
  void fade_in(double seconds, double volume, std::function<void()> on_done = {});
  void fade_out(double seconds, std::function<void()> on_silent);

 private:
  bool start_channel();
  void note_missing() const;
  void fade_to(double seconds, double volume, std::function<void()> on_done);

  unsigned type_;
  std::string file_;
  std::shared_ptr<audio_clip> clip_;
  std::vector<std::unique_ptr<audio_channel>> channels_;
  double volume_ = 1;
  int loop_count_ = 1;
  bool play_when_loaded_ = false;
  connection loading_;
  connection fade_;
};

}  // namespace qm
