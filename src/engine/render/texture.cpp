/*
 * Makes textures from bitmaps, compressed files and pieces of other textures, and finds them by
 * name. A texture is a shared page with two rectangles, one placing the stored pixels in the
 * picture and one placing them on the page. `part` and `framed` only work out new rectangles, so
 * an atlas cuts up its page without copying a pixel. Bitmaps finer than needed are shrunk in
 * memory before they go to a page.
 */
#include "engine/render/texture.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/texture_page.hpp"
#include "engine/runtime/census.hpp"
#include "engine/runtime/xml.hpp"

namespace qm {
namespace {

template <class Map>
typename Map::mapped_type find_or_empty(const Map& map, std::string_view name) {
  // An unknown name gives a default value: an empty texture, or a null atlas.
  const auto found = map.find(name);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

bitmap halved(const bitmap& full) {
  bitmap half{full.width / 2, full.height / 2, {}};
  if (full.pixels.empty()) return half;
  const std::size_t row = 4 * static_cast<std::size_t>(full.width);
  half.pixels.reserve(full.pixels.size() / 4);
  for (int y = 0; y < half.height; ++y) {
    for (int i = 0; i < 4 * half.width; ++i) {
      // Each byte is the average of the same channel in a square of four pixels, and the 2 rounds
      // it. `i` counts bytes: 5 is the second channel of the second pixel, which starts from byte
      // 9 of the upper row. With an odd size the last column or row is left out.
      const std::uint8_t* corner = &full.pixels[2 * y * row + i / 4 * 8 + i % 4];
      half.pixels.push_back(static_cast<std::uint8_t>((corner[0] + corner[4] + corner[row] + corner[row + 4] + 2) / 4));
    }
  }
  return half;
}

/// For each pixel of a line `to` long, the pixels of a line `from` long that it covers, and what share of it each is.
std::vector<std::vector<std::pair<int, double>>> coverage(int from, int to) {
  std::vector<std::vector<std::pair<int, double>>> covered(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int at = 0; at < to; ++at) {
    const double start = at * step, end = start + step;
    for (int source = static_cast<int>(start); source < from && source < end; ++source) {
      // The shares of a pixel add up to 1. From 3 to 2 the step is 1.5: the first pixel takes 2/3
      // of source 0 and 1/3 of source 1, the second 1/3 of source 1 and 2/3 of source 2.
      covered[at].emplace_back(source,
                               (std::min(end, source + 1.0) - std::max(start, static_cast<double>(source))) / step);
    }
  }
  return covered;
}

/// The picture shrunk to `width` x `height` pixels, each the average of the area that it covers.
bitmap reduced(const bitmap& picture, int width, int height) {
  // Halving is quick, and leaves the averaging only the last step.
  bitmap full = picture;
  while (full.width / 2 >= width && full.height / 2 >= height) full = halved(full);
  // Halving stops before either side falls below its target: 100 on the way to 30 stops at 50, and
  // the averaging does the rest.
  if (full.width == width && full.height == height) return full;
  bitmap small{width, height, {}};
  if (full.pixels.empty()) return small;

  const auto columns = coverage(full.width, width), rows = coverage(full.height, height);
  small.pixels.reserve(std::size_t{4} * width * height);
  for (const auto& row : rows) {
    for (const auto& column : columns) {
      for (int channel = 0; channel < 4; ++channel) {
        double sum = 0;
        for (const auto& [y, down] : row) {
          for (const auto& [x, across] : column) {
            // A source pixel's weight is its share of the row times its share of the column, so
            // the weights of one result add up to 1 as well.
            sum += down * across * full.pixels[(static_cast<std::size_t>(y) * full.width + x) * 4 + channel];
          }
        }
        small.pixels.push_back(static_cast<std::uint8_t>(std::min(255.0, sum + 0.5)));
      }
    }
  }
  return small;
}

}  // namespace

texture::texture(std::shared_ptr<texture_page> page, double pixels_per_unit) : page_(std::move(page)) {
  // A null page leaves the sizes at 0 and the texture empty, which is how `from_compressed`
  // reports a file it can't read.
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

texture texture::from_bitmap_resampled(const bitmap& picture, double pixels_per_unit) {
  // At this density or above shrinking would gain nothing, so the picture keeps all its pixels.
  if (PICTURE_PIXELS_PER_UNIT <= pixels_per_unit || picture.width <= 0 || picture.height <= 0)
    return from_bitmap(picture);

  const double width = picture.width / PICTURE_PIXELS_PER_UNIT, height = picture.height / PICTURE_PIXELS_PER_UNIT;
  // A count that is whole but for the rounding of the product is taken as whole.
  const auto pixels = [pixels_per_unit](double units) {
    return std::max(1, static_cast<int>(std::ceil(units * pixels_per_unit - 1e-9)));
  };
  // The pixel count was rounded up, so the size that follows from it is a little too large and is
  // set back to the true one. A picture 101 pixels wide measures 50.5 units; at 1.5 pixels per
  // unit it gets 76 pixels, which would make 50.67.
  texture made = from_bitmap(reduced(picture, pixels(width), pixels(height)), pixels_per_unit);
  made.width_ = width;
  made.height_ = height;
  made.quad_ = {0, 0, width, height};
  return made;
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
  const rect kept = quad_.intersected(region);
  cut.quad_ = {kept.x - region.x, kept.y - region.y, kept.width, kept.height};
  if (!kept.empty()) {
    // Page coordinates for each unit, worked out only when something is kept, so the quad can't
    // have a size of 0 here. Of an untrimmed picture of 100 x 100 that fills its page, the region
    // 20, 30, 40, 10 keeps 0.2, 0.3, 0.4, 0.1 of the page.
    const double u = uv_.width / quad_.width, v = uv_.height / quad_.height;
    cut.uv_ = {uv_.x + (kept.x - quad_.x) * u, uv_.y + (kept.y - quad_.y) * v, kept.width * u, kept.height * v};
  }
  return cut;
}

texture texture::framed(point offset, double frame_width, double frame_height) const {
  // Seen from the picture, the frame starts at minus the offset. A picture of 40 x 10 at 5, 3 in a
  // frame of 50 x 20 is the part -5, -3, 50, 20, so its quad moves to 5, 3 and its place on the
  // page stays.
  return part({-offset.x, -offset.y, frame_width, frame_height});
}

std::shared_ptr<texture_atlas> texture_atlas::parse(const texture& page, std::string xml, std::string name) {
  const xml_document document(std::move(xml));
  const xml_element root = document.root("TextureAtlas");
  if (!page || !root) return nullptr;

  auto atlas = std::make_shared<texture_atlas>();
  atlas->name_ = std::move(name);
  // The document counts in pixels and `part` in units. On a page with 2 pixels per unit this is
  // 0.5, so an x of 64 becomes 32.
  const double units_per_pixel = page.width() / page.page()->width();
  for (const xml_element& entry : root.children("SubTexture")) {
    const auto units = [&](const char* attribute) { return entry.number(attribute) * units_per_pixel; };
    texture picture = page.part({units("x"), units("y"), units("width"), units("height")});
    if (units("frameWidth") > 0) {
      // The frame's corner is given as seen from the picture, and `framed` wants the reverse: a
      // frameX of -4 pixels becomes an offset of 2 units.
      picture = picture.framed({-units("frameX"), -units("frameY")}, units("frameWidth"), units("frameHeight"));
    }
    // When a name comes twice, the later picture replaces the earlier one.
    atlas->textures_[entry.text("name")] = std::move(picture);
  }
  return atlas;
}

texture texture_atlas::get_texture(std::string_view name) const {
  const auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  // The atlas's own name, if it has one, goes in front with a colon. The registry's lookups below
  // note no miss.
  note_miss(miss_kind::texture, name_.empty() ? std::string(name) : name_ + ":" + std::string(name));
  return {};
}

texture asset_registry::get_texture(std::string_view name) const { return find_or_empty(textures_, name); }

std::shared_ptr<texture_atlas> asset_registry::get_atlas(std::string_view name) const {
  return find_or_empty(atlases_, name);
}

}  // namespace qm
