/*
 * Records sounds instead of playing them. `load` gives a clip when the file exists, and `play`
 * creates a shared `sound` record that the returned channel owns, while `silent_audio` keeps a
 * weak reference. Dropping the channel thus takes the sound out of `channels`, but its count in
 * `plays_` stays.
 */
#include "host/posix/silent_audio.hpp"

namespace qm {
namespace {

class silent_channel : public audio_channel {
 public:
  explicit silent_channel(std::shared_ptr<silent_audio::sound> sound) : sound_(std::move(sound)) {}

  void set_volume(double volume) override { sound_->volume = volume; }
  // Zero times stands for an endless loop, which plays for as long as its channel exists.
  bool is_playing() const override { return sound_->times == 0; }

 private:
  std::shared_ptr<silent_audio::sound> sound_;
};

}  // namespace

// Keeps a reference to its `silent_audio`, which therefore has to outlive every clip.
class silent_audio::clip : public audio_clip {
 public:
  clip(silent_audio& audio, std::string url) : audio_(audio), url_(std::move(url)) {}

  std::unique_ptr<audio_channel> play(double volume, int times) override {
    auto started = std::make_shared<sound>(sound{url_, volume, times});
    // Sweeping at each start keeps the list from growing with every sound ever played.
    std::erase_if(audio_.channels_, [](const auto& each) { return each.expired(); });
    audio_.channels_.push_back(started);
    ++audio_.plays_[url_];
    return std::make_unique<silent_channel>(std::move(started));
  }

 private:
  silent_audio& audio_;
  std::string url_;
};

connection silent_audio::load(const std::string& url, std::function<void(std::shared_ptr<audio_clip>)> on_done) {
  const auto open = [this, url] {
    std::error_code ignored;
    return std::filesystem::is_regular_file(files_.path_of(url), ignored) ? std::make_shared<clip>(*this, url)
                                                                          : nullptr;
  };
  return jobs_.request(open, std::move(on_done));
}

std::vector<silent_audio::sound> silent_audio::channels() const {
  std::vector<sound> held;
  for (const auto& each : channels_) {
    // A record whose channel is gone stays listed until the next `play`, so the lock may fail.
    if (const auto channel = each.lock()) held.push_back(*channel);
  }
  return held;
}

int silent_audio::times_played(std::string_view url_ending) const {
  int total = 0;
  // Counts add up across URLs: "a/hit.mp3" played twice and "b/hit.mp3" once make 3 for "hit.mp3".
  for (const auto& [url, count] : plays_) total += url.ends_with(url_ending) ? count : 0;
  return total;
}

}  // namespace qm
