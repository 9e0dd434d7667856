/*
 * Converts pixels between the forms that packing needs. A bitmap holds red, green, blue and alpha
 * bytes, row after row without gaps; Cairo's words come in through from_argb with their colours
 * multiplied by alpha. Pictures are then trimmed with inked_box and crop, laid on a page by
 * paste_extruded, and encoded as PNG, JPEG or ASTC. Of the encoders, only the PNG one divides the
 * alpha out again. Errors that the libraries report become exceptions.
 */
#include "pack/art/raster.hpp"

// Its header declares C names only when it is told that the library is shared.
#define ASTCENC_DYNAMIC_LIBRARY
#include <astcenc.h>
#include <png.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

#include "host/common/picture_file.hpp"
#include "host/posix/c_handle.hpp"
#include "pack/support/parallel.hpp"

namespace qm::pack {
namespace {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;
/// Above 90 the encoder keeps the colours at full resolution, which crisp edges need.
constexpr int JPEG_QUALITY = 92;
constexpr int ASTC_BLOCK_SIDE = 4;
constexpr int ASTC_BLOCK_BYTES = 16;

std::size_t offset(const bitmap& picture, int x, int y) {
  return (static_cast<std::size_t>(y) * picture.width + x) * CHANNELS;
}

/// PNG wants colours that are not multiplied by their alpha.
std::vector<std::uint8_t> unpremultiplied(std::vector<std::uint8_t> pixels) {
  for (std::size_t at = 0; at < pixels.size(); at += CHANNELS) {
    const int alpha = pixels[at + ALPHA];
    // Zero would divide by zero, and at 255 the colours are already right.
    if (alpha == 0 || alpha == 255) continue;
    for (std::size_t color = at; color < at + ALPHA; ++color) {
      // Half of alpha is added to round to the nearest: colour 64 at alpha 128 gives (16320 + 64)
      // / 128 = 128. The limit catches a colour above its alpha, which would not fit a byte.
      pixels[color] = static_cast<std::uint8_t>(std::min(255, (pixels[color] * 255 + alpha / 2) / alpha));
    }
  }
  return pixels;
}

void check(astcenc_error status) {
  if (status != ASTCENC_SUCCESS) throw std::runtime_error(astcenc_get_error_string(status));
}

}  // namespace

bitmap clear_bitmap(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * CHANNELS)};
}

bitmap from_argb(std::span<const std::uint32_t> words, int width, int height) {
  bitmap picture = clear_bitmap(width, height);
  std::uint8_t* out = picture.pixels.data();
  for (const std::uint32_t word : words) {
    // Red, green, blue, then alpha: 0x80402010 becomes the bytes 40 20 10 80. Nothing bounds the
    // writing, so there must be no more words than width times height.
    for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<std::uint8_t>(word >> shift);
  }
  return picture;
}

pixel_box inked_box(const bitmap& picture) {
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.pixels[offset(picture, x, y) + ALPHA] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // No pixel had ink, so the box is empty.
  if (right < 0) return {};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // Right and bottom are the last inked pixels, hence 2 more: one to pass the pixel, one to spare.
  // Ink in columns 3 to 5 of 10 gives left 2 and width 7 - 2 = 5.
  return {left, top, std::min(right + 2, picture.width) - left, std::min(bottom + 2, picture.height) - top};
}

// The box must lie within the picture, as nothing checks it here.
bitmap crop(const bitmap& picture, const pixel_box& box) {
  bitmap piece = clear_bitmap(box.width, box.height);
  for (int y = 0; y < box.height; ++y) {
    std::copy_n(&picture.pixels[offset(picture, box.x, box.y + y)], box.width * CHANNELS,
                &piece.pixels[offset(piece, 0, y)]);
  }
  return piece;
}

// With a margin of 2, a picture 10 wide fills a cell 14 wide: columns 0 and 1 repeat its column 0,
// and 12 and 13 its column 9. The picture needs at least one pixel, or the clamps have no valid
// range.
void paste_extruded(bitmap& page, const pixel_box& cell, const bitmap& picture, int margin) {
  for (int y = 0; y < cell.height; ++y) {
    const int from_y = std::clamp(y - margin, 0, picture.height - 1);
    for (int x = 0; x < cell.width; ++x) {
      const int from_x = std::clamp(x - margin, 0, picture.width - 1);
      std::copy_n(&picture.pixels[offset(picture, from_x, from_y)], CHANNELS,
                  &page.pixels[offset(page, cell.x + x, cell.y + y)]);
    }
  }
}

bytes encode_png(const bitmap& picture) {
  const std::vector<std::uint8_t> straight = unpremultiplied(picture.pixels);
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(picture.width),
                   .height = static_cast<png_uint_32>(picture.height),
                   .format = PNG_FORMAT_RGBA};
  // An upper bound for the file. Writing sets the size to what was really used, and the rest is
  // cut off below.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
  bytes file(size, '\0');
  if (!png_image_write_to_memory(&header, file.data(), &size, false, straight.data(), 0, nullptr)) {
    throw std::runtime_error(header.message);
  }
  return file.substr(0, size);
}

bitmap decode_png(bytes_view file) {
  auto picture = decode_picture(file);
  if (!picture) throw std::runtime_error("is no picture");
  return *std::move(picture);
}

bytes encode_jpeg(const bitmap& picture) {
  bytes file;
  // Called with one piece after another. It captures nothing, so that it can pass as a C function
  // pointer; the file comes in through the first argument. JPEG has no alpha, so the multiplied
  // colours look as if laid on black.
  const auto append = [](void* to, void* data, int size) {
    static_cast<bytes*>(to)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_jpg_to_func(append, &file, picture.width, picture.height, CHANNELS, picture.pixels.data(),
                              JPEG_QUALITY)) {
    throw std::runtime_error("cannot be stored as JPEG");
  }
  return file;
}

bytes encode_astc(const bitmap& picture) {
  astcenc_config config;
  check(astcenc_config_init(ASTCENC_PRF_LDR, ASTC_BLOCK_SIDE, ASTC_BLOCK_SIDE, 1, ASTCENC_PRE_FAST, 0, &config));
  astcenc_context* made = nullptr;
  check(astcenc_context_alloc(&config, core_count(), &made));
  const c_handle<astcenc_context, astcenc_context_free> context(made);

  // The encoder only reads the pixels, whatever its signature says.
  void* slice = const_cast<std::uint8_t*>(picture.pixels.data());
  astcenc_image image{static_cast<unsigned>(picture.width), static_cast<unsigned>(picture.height), 1, ASTCENC_TYPE_U8,
                      &slice};
  const astcenc_swizzle rgba{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
  // Rounds up, as a block at the edge may be partly filled: 10 x 10 pixels need 3 x 3 blocks, 144
  // bytes. The result is bare blocks, without a header that tells the picture's size.
  const auto blocks_along = [](std::size_t side) { return (side + ASTC_BLOCK_SIDE - 1) / ASTC_BLOCK_SIDE; };
  bytes blocks(blocks_along(picture.width) * blocks_along(picture.height) * ASTC_BLOCK_BYTES, '\0');
  // The calls share one context and divide the blocks among themselves. Each needs its own index,
  // below the thread count that the context was allocated with.
  parallel_for(core_count(), [&](std::size_t thread) {
    check(astcenc_compress_image(context.get(), &image, &rgba, reinterpret_cast<std::uint8_t*>(blocks.data()),
                                 blocks.size(), static_cast<unsigned>(thread)));
  });
  return blocks;
}

}  // namespace qm::pack
