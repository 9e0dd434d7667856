/*
 * Cuts the clear margins off pictures, packs what is left on one page and describes the result as
 * XML. The layout is counted in blocks and turned into pixels only in `pack_page`. Cutouts, cells
 * and places are matched by index, so their order must be kept throughout.
 */
#include "pack/art/page.hpp"

#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "pack/art/svg.hpp"

namespace qm::pack {
namespace {

/// The layout is worked out in blocks of this side.
constexpr int BLOCK = 4;
// In pixels, on each side of a picture.
constexpr int FENCE = 2;
// In blocks, so the widths tried are 16 pixels apart.
constexpr int WIDTH_STEP = 4;

struct layout {
  std::vector<stbrp_rect> cells;
  int width = 0;
  int height = 0;

  /// The area, with a little against long thin pages.
  int cost() const { return width * height + 4 * std::max(width, height); }
};

std::optional<layout> lay_out(std::span<const cutout> cutouts, int width, int height) {
  // Rounds up to whole blocks with both fences included: a side of 10 gives (10 + 4 + 3) / 4 = 4
  // blocks, or 16 pixels.
  const auto blocks = [](int side) { return (side + 2 * FENCE + BLOCK - 1) / BLOCK; };
  layout result;
  for (const cutout& piece : cutouts) {
    result.cells.push_back({.w = blocks(piece.pixels.width), .h = blocks(piece.pixels.height)});
  }

  stbrp_context packer;
  // With at least as many nodes as the target is wide, stb_rect_pack need not round the widths.
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&packer, width, height, nodes.data(), width);
  // The result is zero unless every cell found a place. The packer sorts the cells while it works
  // but returns them in their first order.
  if (!stbrp_pack_rects(&packer, result.cells.data(), static_cast<int>(cutouts.size()))) return std::nullopt;
  for (const stbrp_rect& cell : result.cells) {
    // Measures what is used, as the target may be far larger than the cells need.
    result.width = std::max(result.width, cell.x + cell.w);
    result.height = std::max(result.height, cell.y + cell.h);
  }
  return result;
}

std::optional<layout> tightest_layout(std::span<const cutout> cutouts) {
  constexpr int LIMIT = LARGEST_PAGE_SIDE / BLOCK;
  std::optional<layout> best;
  for (int width = WIDTH_STEP; width <= LIMIT; width += WIDTH_STEP) {
    auto tried = lay_out(cutouts, width, LIMIT);
    // At equal area the squarer page wins: 64 x 64 blocks cost 4096 + 256 = 4352, 32 x 128 cost
    // 4096 + 512 = 4608. At equal cost the narrower one, tried first, stays.
    if (tried && (!best || tried->cost() < best->cost())) best = std::move(tried);
  }
  return best;
}

}  // namespace

cutout::cutout(std::string picture_name, const bitmap& whole) : name(std::move(picture_name)) {
  const pixel_box inked = inked_box(whole);
  is_clear = inked.empty();
  pixels = is_clear ? clear_bitmap(1, 1) : crop(whole, inked);
  // Ink that starts at (5, 3) in a picture of 20 x 20 gives the frame {-5, -3, 20, 20}.
  frame = {-inked.x, -inked.y, whole.width, whole.height};
}

page pack_page(std::span<const cutout> cutouts, std::optional<int> side) {
  if (cutouts.empty()) throw std::runtime_error("has no pictures");
  const auto found = side ? lay_out(cutouts, *side / BLOCK, *side / BLOCK) : tightest_layout(cutouts);
  if (!found) {
    throw std::runtime_error(fmt::format("overflows a page of {0} x {0} pixels", side.value_or(LARGEST_PAGE_SIDE)));
  }

  // A side that was asked for is kept in full, however little of it is filled.
  page packed{clear_bitmap(side.value_or(found->width * BLOCK), side.value_or(found->height * BLOCK))};
  for (std::size_t index = 0; index < cutouts.size(); ++index) {
    const stbrp_rect& blocks = found->cells[index];
    const pixel_box cell{blocks.x * BLOCK, blocks.y * BLOCK, blocks.w * BLOCK, blocks.h * BLOCK};
    const bitmap& picture = cutouts[index].pixels;
    paste_extruded(packed.pixels, cell, picture, FENCE);
    // The place leaves out the fence: a cell at block 3 starts at pixel 12 and its picture at 14.
    packed.places.push_back({cell.x + FENCE, cell.y + FENCE, picture.width, picture.height});
  }
  return packed;
}

std::string describe_page(std::span<const cutout> cutouts, const page& packed, margins mode) {
  std::string xml = "<TextureAtlas>\n";
  for (std::size_t index = 0; index < cutouts.size(); ++index) {
    const pixel_box &place = packed.places[index], &frame = cutouts[index].frame;
    xml += fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")",
                       escape_xml(cutouts[index].name), place.x, place.y, place.width, place.height);
    // A frame equal to the place means that nothing was cut off, so it is not written.
    if (mode == margins::restored && frame != pixel_box{0, 0, place.width, place.height}) {
      xml += fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")", frame.x, frame.y, frame.width,
                         frame.height);
    }
    xml += "/>\n";
  }
  return xml + "</TextureAtlas>\n";
}

}  // namespace qm::pack
