#pragma once

// The sprite race's workload, which every contender draws the same way; peers/love/main.lua repeats it in Lua.

#include <GLES2/gl2.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "measure.hpp"

namespace qm::bench {

constexpr int SPRITES = 20'000;
constexpr int SIDE = 8;
constexpr int WARM_UP_FRAMES = 20;
constexpr int FRAMES = 100;

/// Sprites that move in straight lines and bounce off the edges. A plain congruential generator places them, so that a
/// program in another language can make the very same swarm.
class swarm {
 public:
  swarm(int width, int height) : limit_x_(width - SIDE), limit_y_(height - SIDE) {
    for (member& each : members_) {
      each.x = next() * limit_x_;
      each.y = next() * limit_y_;
      each.speed_x = next() * 6 - 3;
      each.speed_y = next() * 6 - 3;
    }
  }

  void step() {
    for (member& each : members_) {
      each.x += each.speed_x;
      each.y += each.speed_y;
      if (each.x < 0 || each.x > limit_x_) each.speed_x = -each.speed_x;
      if (each.y < 0 || each.y > limit_y_) each.speed_y = -each.speed_y;
    }
  }

  double x(int index) const { return members_[index].x; }
  double y(int index) const { return members_[index].y; }

 private:
  struct member {
    double x, y, speed_x, speed_y;
  };

  double next() {
    state_ = state_ * 1'664'525U + 1'013'904'223U;
    return state_ / 4'294'967'296.0;
  }

  double limit_x_, limit_y_;
  std::uint32_t state_ = 1;
  std::vector<member> members_{SPRITES};
};

/// Steps the swarm before each frame and times `draw`, which ends with the driver's work done; `present` shows the
/// frame untimed. Prints the driver's name and the median frame for the program that runs the race.
void race(swarm& sprites, auto&& draw, auto&& present) {
  std::vector<double> frame_ms;
  for (int frame = 0; frame < WARM_UP_FRAMES + FRAMES; ++frame) {
    sprites.step();
    const double ms = milliseconds_of(draw);
    if (frame >= WARM_UP_FRAMES) frame_ms.push_back(ms);
    present();
  }
  std::printf("renderer %s\nframe_ms %.3f\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              quantile(frame_ms, 0.5));
}

}  // namespace qm::bench
