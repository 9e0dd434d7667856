/*
 * Decodes pictures with stb_image, asking for four channels whatever the file stores, so that
 * `premultiply` can step through the pixels four bytes at a time.
 */
#include "host/common/picture_file.hpp"

#include <stb/stb_image.h>

namespace qm {
namespace {

constexpr int CHANNELS = 4;

const stbi_uc* data_of(bytes_view file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

}  // namespace

std::optional<bitmap> decode_picture(bytes_view file) {
  bitmap picture;
  int stored_channels = 0;
  // The deleter frees the decoder's buffer on every way out, also if the copy below throws.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(data_of(file), static_cast<int>(file.size()), &picture.width, &picture.height,
                            &stored_channels, CHANNELS),
      stbi_image_free);
  if (!pixels) return std::nullopt;

  picture.pixels.assign(pixels.get(), pixels.get() + std::size_t{CHANNELS} * picture.width * picture.height);
  // A JPEG has no alpha, so its pixels all come out opaque and the pass would change nothing.
  if (const bool is_jpeg = file.starts_with("\xFF\xD8"); !is_jpeg) premultiply(picture);
  return picture;
}

std::optional<bitmap> measure_picture(bytes_view file) {
  bitmap picture;
  if (!stbi_info_from_memory(data_of(file), static_cast<int>(file.size()), &picture.width, &picture.height, nullptr)) {
    return std::nullopt;
  }
  return picture;
}

void premultiply(bitmap& picture) {
  std::uint8_t* const end = picture.pixels.data() + picture.pixels.size();
  for (std::uint8_t* pixel = picture.pixels.data(); pixel != end; pixel += CHANNELS) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 100 at alpha 129 gives 13027 / 255, so 51, where plain
    // division would give 50.
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

}  // namespace qm
