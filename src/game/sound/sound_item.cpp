/*
 * Plays one sound file on as many channels as are asked for, all sharing one volume. Loading
 * begins in the constructor, and a play that comes earlier is remembered and started by the load
 * callback. Fades work by moving the shared volume, so a channel that starts during a fade joins
 * at its present level.
 */
#include "game/sound/sound_item.hpp"

#include <algorithm>

#include "engine/display/display_tree.hpp"
#include "engine/ports/ports.hpp"
#include "engine/runtime/census.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/tween.hpp"
#include "game/conf.hpp"

namespace qm {

constexpr double MAX_VOLUME = 10;

sound_item::sound_item(unsigned type, std::string file) : type_(type), file_(std::move(file)) {
  loading_ = host_ports().audio.load(conf::cdnurl() + file_, [this](std::shared_ptr<audio_clip> clip) {
    clip_ = std::move(clip);
    if (!play_when_loaded_) return;
    if (clip_) {
      start_channel();
    } else {
      note_missing();
    }
  });
}

bool sound_item::play(double volume, int loop_count) {
  // No clip and no load under way means that the load has failed.
  if (!clip_ && !loading_.active()) {
    note_missing();
    return false;
  }
  volume_ = std::clamp(volume, 0.0, MAX_VOLUME);
  loop_count_ = loop_count;
  // Several calls during the load leave one start, with the last volume and loop count. The answer
  // is true although nothing sounds yet.
  play_when_loaded_ = !clip_;
  return play_when_loaded_ || start_channel();
}

// Also withdraws a play that still waits for the load, which would otherwise start after the stop.
void sound_item::stop() {
  play_when_loaded_ = false;
  fade_.cancel();
  channels_.clear();
}

void sound_item::set_volumn(double volume) {
  // Held between 0 and 10: 12 becomes 10, and -1 becomes 0.
  volume_ = std::clamp(volume, 0.0, MAX_VOLUME);
  for (const auto& channel : channels_) channel->set_volume(volume_);
}

void sound_item::fade_in(double seconds, double volume, std::function<void()> on_done) {
  set_volumn(0);
  fade_to(seconds, volume, std::move(on_done));
}

void sound_item::fade_out(double seconds, std::function<void()> on_silent) {
  fade_to(seconds, 0, std::move(on_silent));
}

bool sound_item::start_channel() {
  if (!display_tree::getInstance().is_started()) return false;
  // Channels that have ended are dropped at each start, so that a sound played often does not
  // gather them.
  std::erase_if(channels_, [](const auto& channel) { return !channel->is_playing(); });
  auto channel = clip_->play(volume_, loop_count_);
  if (!channel) return false;
  channels_.push_back(std::move(channel));
  return true;
}

void sound_item::note_missing() const { note_miss(miss_kind::sound, file_); }

void sound_item::fade_to(double seconds, double volume, std::function<void()> on_done) {
  // The tween writes to the volume field alone; the call on each step carries the value to the
  // channels. It starts from the present volume, so a fade out during a fade in does not jump.
  fade_ =
      tween(seconds).to(volume_, volume).each_step([this] { set_volumn(volume_); }).then(std::move(on_done)).start();
}

}  // namespace qm
