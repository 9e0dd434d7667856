#pragma once

#include "engine/display/display_object.hpp"
#include "engine/render/texture.hpp"

namespace qm {

/// For a picture that will be shown at `scale`: as large in units, but with no more pixels than sample smoothly on
/// this screen.
texture reduced_texture(const bitmap& picture, double scale);

/// Shows one texture, and is as large as that texture.
class image : public display_object {
 public:
  explicit image(texture shown = {}) : texture_(std::move(shown)) {}

  /// Multiplies the picture; 0xRRGGBB.
  std::uint32_t color = 0xFFFFFF;
  sampling smoothing = sampling::bilinear;

  const texture& get_texture() const { return texture_; }
  void set_texture(texture shown) { texture_ = std::move(shown); }

  rect local_bounds() const override { return {0, 0, texture_.width(), texture_.height()}; }

 protected:
  void draw(draw_list& list, const draw_state& state) override;

 private:
  texture texture_;
};

/// Shows a share of its texture, growing from the left or from the bottom.
class gauge : public image {
 public:
  enum class direction { horizontal, vertical };

  gauge(texture full, direction grows) : image(std::move(full)), direction_(grows) {}

  /// From 0 to 1.
  double ratio = 1;

 protected:
  void draw(draw_list& list, const draw_state& state) override;

 private:
  direction direction_;
};

}  // namespace qm
