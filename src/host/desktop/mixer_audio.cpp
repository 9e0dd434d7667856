/*
 * Decodes MP3 files to raw samples and plays them on the channels of SDL_mixer. A load decodes in
 * a job and wraps the samples in a clip; playing the clip wakes the device if it rests, takes a
 * free channel and returns an object that controls it. Clips and channels share one device, whose
 * table of holders decides which object may still touch a channel.
 */
#include "host/desktop/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <mpg123.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "host/posix/c_handle.hpp"

namespace qm {
namespace {

// Clips are decoded to the very format the device is opened with, since their samples go to the
// mixer unconverted. A buffer of 1024 samples lasts about 23 ms at this rate.
constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 32;
/// The mixer can only make a sound softer, so clips are decoded this loud. The package leaves them the headroom.
constexpr double LOUDEST_VOLUME = 1.5;

/// The mixer's own decoder holds the audio lock while it works, which would stall both the music and the frame.
std::optional<bytes> decode_mp3(const std::filesystem::path& file) {
  const c_handle<mpg123_handle, mpg123_delete> decoder(mpg123_new(nullptr, nullptr));
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  mpg123_volume(decoder.get(), LOUDEST_VOLUME);
  // Clears the accepted formats first, so that the one added next is the only output the decoder
  // may give.
  mpg123_format_none(decoder.get());
  mpg123_format(decoder.get(), SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (mpg123_open(decoder.get(), file.c_str()) != MPG123_OK) return std::nullopt;

  bytes samples;
  std::array<char, 16384> piece;
  int status = MPG123_OK;
  // A new format is announced before the samples that have it, so it does not end the loop.
  while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
    std::size_t size = 0;
    status = mpg123_read(decoder.get(), piece.data(), piece.size(), &size);
    samples.append(piece.data(), size);
  }
  // A file that breaks off with an error gives nothing, even if part of it was decoded.
  if (status != MPG123_DONE || samples.empty()) return std::nullopt;
  samples.shrink_to_fit();
  return samples;
}

/// ALSA fills the terminal with complaints while it looks for a card that is not there.
class muted_stderr {
 public:
  // The member original_ is set before this body runs, so it still refers to the real stderr. The
  // redirection holds for the whole process until the destructor.
  muted_stderr() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  muted_stderr(const muted_stderr&) = delete;
  ~muted_stderr() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  int original_ = dup(STDERR_FILENO);
};

class mixer_device {
 public:
  ~mixer_device() { close(); }

  // Called before each sound. The channels are allocated after every opening, because closing the
  // mixer gives them up.
  bool wake() {
    if (is_open_) return true;
    const muted_stderr muted;
    is_open_ = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (is_open_) Mix_AllocateChannels(CHANNEL_COUNT);
    return is_open_;
  }

  void close_if_silent() {
    if (is_open_ && Mix_Playing(-1) == 0) close();
  }

  /// The mixer hands a channel out again once its sound is over, so each remembers who holds it now.
  std::array<const audio_channel*, CHANNEL_COUNT> holders{};

 private:
  void close() {
    // Channel objects may outlive the device's sleep. With the table empty none of them is a
    // holder, so they leave the mixer alone.
    holders = {};
    if (std::exchange(is_open_, false)) Mix_CloseAudio();
  }

  bool is_open_ = false;
};

class mixer_channel : public audio_channel {
 public:
  // Taking the slot ends the claim of the channel object that had it before. The pointer in the
  // slot is only compared, never followed.
  mixer_channel(std::shared_ptr<audio_clip> clip, mixer_device& device, int index)
      : clip_(std::move(clip)), holder_(device.holders[index]), index_(index) {
    holder_ = this;
  }
  ~mixer_channel() override {
    // Without the test, dropping an old finished sound would cut off the newer one on the same
    // channel.
    if (holder_ == this) Mix_HaltChannel(index_);
  }

  void set_volume(double volume) override {
    // Undoes the gain given in decoding: volume 1.5 becomes 128, the mixer's full level, and
    // volume 1.0 becomes 85. Anything louder than 1.5 stays at 128.
    const double share = std::clamp(volume / LOUDEST_VOLUME, 0.0, 1.0);
    if (holder_ == this) Mix_Volume(index_, static_cast<int>(std::lround(share * MIX_MAX_VOLUME)));
  }
  bool is_playing() const override { return holder_ == this && Mix_Playing(index_); }

 private:
  // Keeps the samples alive while the mixer may read them; the destructor halts the channel before
  // this is released.
  std::shared_ptr<audio_clip> clip_;
  const audio_channel*& holder_;
  int index_;
};

class mixer_clip : public audio_clip, public std::enable_shared_from_this<mixer_clip> {
 public:
  mixer_clip(bytes samples, mixer_device& device)
      : samples_(std::move(samples)),
        chunk_{0, reinterpret_cast<Uint8*>(samples_.data()), static_cast<Uint32>(samples_.size()), MIX_MAX_VOLUME},
        device_(device) {}

  // Gives null when the device will not open or all 32 channels are busy. The mixer counts repeats
  // after the first pass, so 1 time becomes 0 loops, and 0 times becomes -1, which loops without
  // end.
  std::unique_ptr<audio_channel> play(double volume, int times) override {
    const int index = device_.wake() ? Mix_GroupAvailable(-1) : -1;
    if (index < 0) return nullptr;
    auto channel = std::make_unique<mixer_channel>(shared_from_this(), device_, index);
    channel->set_volume(volume);
    Mix_PlayChannel(index, &chunk_, times - 1);
    return channel;
  }

 private:
  // Must stay ahead of chunk_, which points into it. The chunk's leading 0 tells the mixer that it
  // does not own this memory.
  bytes samples_;
  Mix_Chunk chunk_;
  mixer_device& device_;
};

class mixer_audio : public resting_audio {
 public:
  mixer_audio(const posix_files& files, job_runner& jobs) : files_(files), jobs_(jobs) {}

  mixer_device device;

  void rest() override { device.close_if_silent(); }

  // The job carries only the file's path, worked out beforehand. The callback builds the clip
  // around this object's device, or passes null if decoding failed.
  connection load(const std::string& url, std::function<void(std::shared_ptr<audio_clip>)> on_done) override {
    return jobs_.request<std::optional<bytes>>(
        [file = files_.path_of(url)] { return decode_mp3(file); },
        [this, on_done = std::move(on_done)](auto samples) {
          on_done(samples ? std::make_shared<mixer_clip>(std::move(*samples), device) : nullptr);
        });
  }

 private:
  const posix_files& files_;
  job_runner& jobs_;
};

}  // namespace

std::unique_ptr<resting_audio> open_mixer_audio(const posix_files& files, job_runner& jobs) {
  auto audio = std::make_unique<mixer_audio>(files, jobs);
  return audio->device.wake() ? std::move(audio) : nullptr;
}

}  // namespace qm
