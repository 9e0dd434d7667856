#pragma once

#include <map>
#include <optional>

#include "engine/ports/pictures.hpp"
#include "engine/runtime/geometry.hpp"

namespace qm {

class texture_page;

/// Pictures are stored this much finer than they are measured.
inline constexpr double PICTURE_PIXELS_PER_UNIT = 2;

/// A rectangle of a page on the GPU, measured in units. It is a cheap value, and the page lives as long as any texture
/// that shows a piece of it. A default one is empty and draws nothing.
class texture {
 public:
  texture() = default;
  texture(std::shared_ptr<texture_page> page, double pixels_per_unit);

  static texture from_bitmap(const bitmap& picture, double pixels_per_unit = PICTURE_PIXELS_PER_UNIT);
  /// As large in units as `from_bitmap` makes it, but with only `pixels_per_unit` where the picture has more.
  static texture from_bitmap_resampled(const bitmap& picture, double pixels_per_unit);
  /// From an ".atf" file; empty when it is none.
  static texture from_compressed(bytes_view file);
  /// A plain white square to stretch and tint.
  static texture white();

  explicit operator bool() const { return page_ != nullptr; }
  bool operator==(const texture&) const = default;

  /// The size of the untrimmed picture.
  double width() const { return width_; }
  double height() const { return height_; }

  /// A part of the picture, which may reach into the margin that was trimmed away.
  texture part(const rect& region) const;
  /// The same pixels lying at `offset` in a larger, otherwise clear picture.
  texture framed(point offset, double frame_width, double frame_height) const;

  texture_page* page() const { return page_.get(); }
  /// Where the stored pixels lie in the picture, and on the page (from 0 to 1).
  const rect& quad() const { return quad_; }
  const rect& uv() const { return uv_; }

 private:
  std::shared_ptr<texture_page> page_;
  double width_ = 0;
  double height_ = 0;
  rect quad_;
  rect uv_;
};

/// Named pictures on one page.
class texture_atlas {
 public:
  /// Reads `<TextureAtlas>` with its `<SubTexture name x y width height [frameX frameY frameWidth frameHeight]>`, all
  /// in pixels; the frame's x and y are 0 or negative. Null when the page is empty or the text is no such document.
  /// The name says where the atlas came from when a picture is missed.
  static std::shared_ptr<texture_atlas> parse(const texture& page, std::string xml, std::string name = {});

  /// Empty, and counted as a miss, when the atlas has no such picture.
  texture get_texture(std::string_view name) const;

 private:
  std::string name_;
  std::map<std::string, texture, std::less<>> textures_;
};

/// Textures and atlases by name.
class asset_registry {
 public:
  void add_texture(const std::string& name, texture added) { textures_[name] = std::move(added); }
  void add_atlas(const std::string& name, std::shared_ptr<texture_atlas> added) { atlases_[name] = std::move(added); }

  texture get_texture(std::string_view name) const;
  std::shared_ptr<texture_atlas> get_atlas(std::string_view name) const;

 private:
  std::map<std::string, texture, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<texture_atlas>, std::less<>> atlases_;
};

}  // namespace qm
