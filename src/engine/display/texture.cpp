/*
 * Makes textures from bitmaps and compressed files, and cuts named pictures out of an atlas page.
 * A texture is a view of a shared page: a size in units, the quad that is drawn inside it and the
 * `uv_` share of the page shown there. Cutting changes only these numbers, so parts share the
 * page's pixels.
 */
#include "engine/display/texture.hpp"

#include "engine/display/display_tree.hpp"
#include "engine/render/texture_page.hpp"
#include "engine/runtime/xml.hpp"

namespace qm {
namespace {

template <class Map>
typename Map::mapped_type find_or_empty(const Map& map, std::string_view name) {
  // An unknown name gives an empty texture or a null atlas, according to the map.
  const auto found = map.find(name);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

bitmap halved(const bitmap& full) {
  // An odd last row or column is dropped: 5 by 3 becomes 2 by 1.
  bitmap half{full.width / 2, full.height / 2, {}};
  if (full.pixels.empty()) return half;
  const std::size_t row = 4 * static_cast<std::size_t>(full.width);
  half.pixels.reserve(full.pixels.size() / 4);
  for (int y = 0; y < half.height; ++y) {
    for (int i = 0; i < 4 * half.width; ++i) {
      // Two source pixels, 8 bytes, for each one made: `i` = 6 is channel 2 of pixel 1 and starts
      // at byte 8 + 2 of the row. Adding 2 before dividing by 4 rounds to nearest.
      const std::uint8_t* corner = &full.pixels[2 * y * row + i / 4 * 8 + i % 4];
      half.pixels.push_back(static_cast<std::uint8_t>((corner[0] + corner[4] + corner[row] + corner[row + 4] + 2) / 4));
    }
  }
  return half;
}

}  // namespace

texture::texture(std::shared_ptr<texture_page> page, double pixels_per_unit) : page_(std::move(page)) {
  if (!page_) return;
  width_ = page_->width() / pixels_per_unit;
  height_ = page_->height() / pixels_per_unit;
  quad_ = {0, 0, width_, height_};
  uv_ = {0, 0, 1, 1};
}

texture texture::from_bitmap(const bitmap& picture, double pixels_per_unit) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  return {std::make_shared<texture_page>(picture), pixels_per_unit};
}

texture texture::from_bitmap_reduced(const bitmap& picture, double scale) {
  // Bilinear sampling skips pixels once more than two of them fall on one of the screen.
  const double screen_pixels = scale * display_tree::getInstance().pixels_per_unit;
  if (PICTURE_PIXELS_PER_UNIT <= 2 * screen_pixels) return from_bitmap(picture);
  // Half the pixels at half the density cover the same units.
  return from_bitmap(halved(picture), PICTURE_PIXELS_PER_UNIT / 2);
}

texture texture::from_compressed(bytes_view file) {
  const auto page = read_compressed_page(file);
  return {page ? texture_page::from_compressed(*page) : nullptr, PICTURE_PIXELS_PER_UNIT};
}

texture texture::white() { return from_bitmap({1, 1, {255, 255, 255, 255}}, 1); }

texture texture::part(const rect& region) const {
  texture cut = *this;
  cut.width_ = region.width;
  cut.height_ = region.height;
  // The region may reach past the picture, and what lies outside stays an empty margin. Of a full
  // 10 by 10 texture, region {5, 0, 10, 10} keeps {5, 0, 5, 10}: the quad becomes {0, 0, 5, 10}
  // and `uv_` {0.5, 0, 0.5, 1}.
  const rect kept = quad_.intersected(region);
  cut.quad_ = {kept.x - region.x, kept.y - region.y, kept.width, kept.height};
  // Also keeps an empty quad from being divided by.
  if (!kept.empty()) {
    const double u = uv_.width / quad_.width, v = uv_.height / quad_.height;
    cut.uv_ = {uv_.x + (kept.x - quad_.x) * u, uv_.y + (kept.y - quad_.y) * v, kept.width * u, kept.height * v};
  }
  return cut;
}

texture texture::framed(point offset, double frame_width, double frame_height) const {
  // An offset of 3 starts the region at -3, which moves the quad 3 to the right.
  return part({-offset.x, -offset.y, frame_width, frame_height});
}

std::shared_ptr<texture_atlas> texture_atlas::parse(const texture& page, std::string xml) {
  const xml_document document(std::move(xml));
  const xml_element root = document.root("TextureAtlas");
  if (!page || !root) return nullptr;

  auto atlas = std::make_shared<texture_atlas>();
  // The file counts in pixels of the page: if 512 of them span 256 units, an x of 100 becomes 50.
  const double units_per_pixel = page.width() / page.page()->width();
  for (const xml_element& entry : root.children("SubTexture")) {
    const auto units = [&](const char* attribute) { return entry.number(attribute) * units_per_pixel; };
    texture picture = page.part({units("x"), units("y"), units("width"), units("height")});
    if (units("frameWidth") > 0) {
      // The frame's origin is given relative to the cut picture, so a `frameX` of -3 pixels means
      // a margin of 3 pixels on the left.
      picture = picture.framed({-units("frameX"), -units("frameY")}, units("frameWidth"), units("frameHeight"));
    }
    // Of two entries with one name, the later stays.
    atlas->textures_[entry.text("name")] = std::move(picture);
  }
  return atlas;
}

texture texture_atlas::get_texture(std::string_view name) const { return find_or_empty(textures_, name); }

texture asset_registry::get_texture(std::string_view name) const { return find_or_empty(textures_, name); }

std::shared_ptr<texture_atlas> asset_registry::get_atlas(std::string_view name) const {
  return find_or_empty(atlases_, name);
}

}  // namespace qm
