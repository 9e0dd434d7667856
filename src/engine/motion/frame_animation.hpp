#pragma once

#include "engine/display/image.hpp"

namespace qm {

/// Shows textures one after another, on the display's frames.
class frame_animation : public image {
 public:
  frame_animation(std::vector<texture> frames, double frames_per_second);

  void start(bool loops);
  void stop() { on_frame_.cancel(); }
  /// The last frame of a run that does not loop has had its time.
  connection on_complete(std::function<void()> listener) { return completed_.connect(std::move(listener)); }

 private:
  std::vector<texture> frames_;
  double frames_per_second_;
  signal<> completed_;
  connection on_frame_;
};

}  // namespace qm
