/*
 * Turns textured quads into batches of vertices that share one drawing state. `add` computes tint
 * and corners, drops what cannot show, and lets `batch_for` find an earlier batch to join or open
 * a new one. Joining an earlier batch moves a quad ahead of the batches in between, so it must
 * overlap none of them. `reset` begins a new list but keeps the old batches, whose vertex storage
 * is used again.
 */
#include "engine/render/draw_list.hpp"

namespace qm {
namespace {

/// How far a quad looks back for a batch of its kind, and the longest batch that it looks through.
constexpr std::size_t MAX_LOOK_BACK = 12;
constexpr std::size_t MAX_VERTICES_LOOKED_THROUGH = 4 * 96;
constexpr std::array<std::uint8_t, 4> WHITE = {255, 255, 255, 255};

std::array<std::uint8_t, 4> premultiplied(std::uint32_t color, const draw_state& state) {
  const auto channel = [&](int shift) {
    // Adding 0.5 rounds to nearest: 0xFF at alpha 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>((color >> shift & 0xFF) * state.alpha + 0.5);
  };
  // With premultiplied blending, light that covers nothing is added.
  const auto cover = static_cast<std::uint8_t>(state.blend == blend_mode::add ? 0 : 255 * state.alpha + 0.5);
  return {channel(16), channel(8), channel(0), cover};
}

}  // namespace

void draw_list::reset(double zoom) {
  used_ = 0;
  zoom_ = zoom;
}

draw_list::box draw_list::bounds_of(const vertex* q) {
  return {std::min(std::min(q[0].x, q[1].x), std::min(q[2].x, q[3].x)),
          std::min(std::min(q[0].y, q[1].y), std::min(q[2].y, q[3].y)),
          std::max(std::max(q[0].x, q[1].x), std::max(q[2].x, q[3].x)),
          std::max(std::max(q[0].y, q[1].y), std::max(q[2].y, q[3].y))};
}

bool draw_list::touches(const batch& earlier, const box& bounds) {
  // Assuming an overlap costs at most an extra batch, while a missed one would change the picture.
  if (earlier.vertices.size() > MAX_VERTICES_LOOKED_THROUGH) return true;
  for (std::size_t i = 0; i < earlier.vertices.size(); i += 4) {
    const box other = bounds_of(&earlier.vertices[i]);
    // The comparisons are strict, so quads that merely share an edge count as apart.
    if (other.left < bounds.right && bounds.left < other.right && other.top < bounds.bottom &&
        bounds.top < other.bottom) {
      return true;
    }
  }
  return false;
}

draw_list::batch& draw_list::batch_for(const batch_state& state, const box& bounds) {
  // A quad may be drawn ahead of the batches that it does not overlap: the picture stays the same.
  for (std::size_t back = 1; back <= std::min(used_, MAX_LOOK_BACK); ++back) {
    batch& earlier = batches_[used_ - back];
    // Tested before the overlap: a quad added at the end of this batch is still drawn after those
    // already in it. A full batch is treated like one of another state.
    if (earlier.state == state && earlier.vertices.size() < MAX_BATCH_VERTICES) return earlier;
    if (touches(earlier, bounds)) break;
  }
  if (used_ == batches_.size()) batches_.emplace_back();
  batch& opened = batches_[used_++];
  opened.state = state;
  opened.vertices.clear();
  opened.tinted = false;
  return opened;
}

void draw_list::add(const draw_state& state, const texture& picture, point origin, std::uint32_t color,
                    sampling smoothing) {
  const rect& quad = picture.quad();
  // Written as a negation so that a NaN alpha is dropped too.
  if (quad.empty() || !(state.alpha > 0)) return;

  const rect& uv = picture.uv();
  const auto tint = premultiplied(color, state);
  const matrix& m = state.transform;
  const auto corner = [&](double across, double down) {
    const point at = m.apply(point{origin.x + quad.x + across * quad.width, origin.y + quad.y + down * quad.height});
    return vertex{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x + across * uv.width),
                  static_cast<float>(uv.y + down * uv.height), tint};
  };
  vertex corners[4];
  box bounds{};
  if (m.b == 0 && m.c == 0) {
    // Upright, as nearly all are: two of the corners give the other two, and the bounds.
    corners[0] = corner(0, 0);
    corners[3] = corner(1, 1);
    corners[1] = {corners[3].x, corners[0].y, corners[3].u, corners[0].v, tint};
    corners[2] = {corners[0].x, corners[3].y, corners[0].u, corners[3].v, tint};
    // A negative scale swaps the sides, so the bounds take the smaller and the larger of each
    // pair.
    bounds = {std::min(corners[0].x, corners[3].x), std::min(corners[0].y, corners[3].y),
              std::max(corners[0].x, corners[3].x), std::max(corners[0].y, corners[3].y)};
  } else {
    corners[0] = corner(0, 0), corners[1] = corner(1, 0), corners[2] = corner(0, 1), corners[3] = corner(1, 1);
    bounds = bounds_of(corners);
  }

  const rect& clip = state.clip;
  // A quad cut by the clip is kept whole; the clip travels in the batch state.
  if (bounds.right <= clip.x || bounds.left >= clip.right() || bounds.bottom <= clip.y || bounds.top >= clip.bottom()) {
    return;
  }
  const bool opaque = state.blend == blend_mode::none && state.alpha >= 1;
  batch& chosen = batch_for({picture.page(), state.filter, clip, smoothing, opaque}, bounds);
  chosen.vertices.insert(chosen.vertices.end(), std::begin(corners), std::end(corners));
  // White at alpha 0.5 no longer equals `WHITE` and so counts as tinted. Once set, the flag lasts
  // until the batch is opened anew.
  chosen.tinted = chosen.tinted || tint != WHITE;
}

}  // namespace qm
