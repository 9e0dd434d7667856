/*
 * Picks a texture on display frames from the time elapsed since `start`, so a late frame skips
 * pictures instead of slowing the run.
 */
#include "engine/motion/frame_animation.hpp"

#include "engine/display/display_tree.hpp"
#include "engine/runtime/timers.hpp"

namespace qm {

frame_animation::frame_animation(std::vector<texture> frames, double frames_per_second)
    : image(frames.empty() ? texture() : frames.front()),
      frames_(std::move(frames)),
      frames_per_second_(frames_per_second) {}

void frame_animation::start(bool loops) {
  on_frame_ = display_tree::getInstance().on_frame([this, loops, begin_ms = now_ms()] {
    const auto frame = static_cast<std::size_t>((now_ms() - begin_ms) / 1000 * frames_per_second_);
    if (frame < frames_.size() || (loops && !frames_.empty())) return set_texture(frames_[frame % frames_.size()]);
    // Cancelled before the signal, so that a listener may call `start` again without losing the
    // new run.
    stop();
    completed_.emit();
  });
}

}  // namespace qm
