#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/color_matrix.hpp"
#include "engine/render/texture.hpp"

namespace qm {

/// How a picture meets what lies under it. An object that inherits takes its parent's.
enum class blend_mode { inherit, normal, add, none };

enum class sampling { bilinear, nearest };

/// What an object inherits on the way down the tree. The transform and the clip are in framebuffer pixels.
struct draw_state {
  matrix transform;
  rect clip;
  double alpha = 1;
  blend_mode blend = blend_mode::normal;
  const color_matrix* filter = nullptr;
};

struct vertex {
  float x, y, u, v;
  /// Premultiplied.
  std::array<std::uint8_t, 4> color;
};

/// What the quads of one draw call have in common.
struct batch_state {
  texture_page* page = nullptr;
  const color_matrix* filter = nullptr;
  rect clip;
  sampling smoothing = sampling::bilinear;
  bool opaque = false;

  bool operator==(const batch_state&) const = default;
};

/// The quads of one frame, gathered into as few batches as their overlaps allow. It keeps its memory between frames.
class draw_list {
 public:
  /// As many as 16-bit indexes reach.
  static constexpr std::size_t MAX_BATCH_VERTICES = 65536;

  struct batch {
    batch_state state;
    /// Four for each quad: top left, top right, bottom left, bottom right.
    std::vector<vertex> vertices;
    /// Whether any quad has a colour or a transparency of its own, which a white one drawn whole does not need.
    bool tinted = false;
  };

  /// Starts a frame; `zoom` is framebuffer pixels for each screen pixel.
  void reset(double zoom);
  double zoom() const { return zoom_; }

  /// The picture with its top left at `origin` of the state's coordinates.
  void add(const draw_state& state, const texture& picture, point origin = {}, std::uint32_t color = 0xFFFFFF,
           sampling smoothing = sampling::bilinear);

  std::span<const batch> batches() const { return {batches_.data(), used_}; }

 private:
  struct box {
    float left, top, right, bottom;
  };

  static box bounds_of(const vertex* quad);
  static bool touches(const batch& earlier, const box& bounds);
  batch& batch_for(const batch_state& state, const box& bounds);

  std::vector<batch> batches_;
  std::size_t used_ = 0;
  double zoom_ = 1;
};

}  // namespace qm
