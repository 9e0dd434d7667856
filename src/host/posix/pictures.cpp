/*
 * Turns picture files and raw ASTC blocks into bitmaps, and bitmaps into PNG files.
 * `wants_pixels_` steers all the decoding: without it files are only measured and ASTC input is
 * only checked against its dimensions. `decode` works in a job, while `decode_now` and
 * `decode_astc` work on the calling thread.
 */
#include "host/posix/pictures.hpp"

#define ASTCENC_DYNAMIC_LIBRARY
#include <astcenc.h>
#include <malloc.h>
#include <stb/stb_image_write.h>

#include "host/common/picture_file.hpp"
#include "host/posix/c_handle.hpp"

namespace qm {
namespace {

constexpr std::size_t ASTC_BLOCK_SIDE = 4;
constexpr std::size_t ASTC_BLOCK_BYTES = 16;

// Rounds up, as a block at the edge is stored whole: 10 pixels need (10 + 3) / 4 = 3 blocks.
std::size_t blocks_across(int pixels) { return (pixels + ASTC_BLOCK_SIDE - 1) / ASTC_BLOCK_SIDE; }

bool decompress_astc(bytes_view blocks, bitmap& picture) {
  astcenc_config config;
  astcenc_context* allocated = nullptr;
  if (astcenc_config_init(ASTCENC_PRF_LDR, ASTC_BLOCK_SIDE, ASTC_BLOCK_SIDE, 1, ASTCENC_PRE_FASTEST,
                          ASTCENC_FLG_DECOMPRESS_ONLY, &config) != ASTCENC_SUCCESS ||
      astcenc_context_alloc(&config, 1, &allocated) != ASTCENC_SUCCESS) {
    return false;
  }
  const c_handle<astcenc_context, astcenc_context_free> context(allocated);

  // Four bytes a pixel, so 1000 by 500 takes 2,000,000. Starting from `std::size_t` keeps the
  // product from being computed in `int`.
  picture.pixels.resize(std::size_t{4} * picture.width * picture.height);
  // The image takes an array of slice pointers, and a flat picture has just one.
  void* slice = picture.pixels.data();
  astcenc_image image{static_cast<unsigned>(picture.width), static_cast<unsigned>(picture.height), 1, ASTCENC_TYPE_U8,
                      &slice};
  const astcenc_swizzle rgba{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
  return astcenc_decompress_image(context.get(), reinterpret_cast<const std::uint8_t*>(blocks.data()), blocks.size(),
                                  &image, &rgba, 0) == ASTCENC_SUCCESS;
}

}  // namespace

posix_pictures::posix_pictures(job_runner& jobs, bool wants_pixels) : jobs_(jobs), wants_pixels_(wants_pixels) {
  // Left to itself the C library soon puts whole pictures on its heap, where the holes that they leave are never
  // returned. A portrait in a row takes a quarter of a megabyte, and the decoding threads' heaps hold on to theirs.
  constexpr int OWN_PAGES_FROM_BYTES = 1 << 17;
  // Setting the threshold also stops glibc from raising it by itself. From 131,072 bytes on, a
  // block normally gets a mapping of its own, which is returned to the system when freed.
  if (wants_pixels) mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
}

connection posix_pictures::decode(bytes file, std::function<void(std::optional<bitmap>)> on_done) {
  const auto read = wants_pixels_ ? decode_picture : measure_picture;
  // The job owns the file's bytes and a copy of `read`, so the work itself never touches this
  // object.
  return jobs_.request([read, file = std::move(file)] { return read(file); }, std::move(on_done));
}

std::optional<bitmap> posix_pictures::decode_now(bytes_view file) {
  return wants_pixels_ ? decode_picture(file) : measure_picture(file);
}

std::optional<bitmap> posix_pictures::decode_astc(bytes_view blocks, int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  // The size must match exactly: 10 by 6 pixels make 3 * 2 blocks, hence 96 bytes.
  if (blocks.size() != blocks_across(width) * blocks_across(height) * ASTC_BLOCK_BYTES) return std::nullopt;

  bitmap picture{width, height};
  if (wants_pixels_ && !decompress_astc(blocks, picture)) return std::nullopt;
  return picture;
}

bytes encode_png(const bitmap& opaque_picture) {
  const auto& [width, height, rgba] = opaque_picture;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(rgba.size());
  // Leaves out each fourth byte, the alpha, so the length has to be a multiple of 4: 10 20 30 255
  // becomes 10 20 30.
  for (auto pixel = rgba.begin(); pixel != rgba.end(); pixel += 4) rgb.insert(rgb.end(), pixel, pixel + 3);

  bytes file;
  const auto append = [](void* out, void* data, int size) {
    static_cast<bytes*>(out)->append(static_cast<const char*>(data), size);
  };
  // A stride of 0 means that the rows are tightly packed. When encoding fails `append` is not
  // called and `file` stays empty.
  stbi_write_png_to_func(append, &file, width, height, 3, rgb.data(), 0);
  return file;
}

}  // namespace qm
