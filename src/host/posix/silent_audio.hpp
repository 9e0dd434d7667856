#pragma once

#include <map>

#include "engine/ports/audio.hpp"
#include "host/posix/files.hpp"

namespace qm {

/// Audio without a device: it decodes nothing and keeps account of what would be heard. A sound that loops for ever
/// plays until it is stopped; any other is over at once.
class silent_audio : public audio_port {
 public:
  struct sound {
    std::string url;
    double volume = 1;
    int times = 1;
  };

  explicit silent_audio(const posix_files& files) : files_(files) {}

  connection load(const std::string& url, std::function<void(std::shared_ptr<audio_clip>)> on_done) override;

  /// The sounds whose channels are still held, oldest first.
  std::vector<sound> channels() const;
  /// How often sounds whose URL ends like this were started.
  int times_played(std::string_view url_ending = {}) const;

 private:
  class clip;

  const posix_files& files_;
  job_runner jobs_;
  std::vector<std::weak_ptr<const sound>> channels_;
  std::map<std::string, int> plays_;
};

}  // namespace qm
