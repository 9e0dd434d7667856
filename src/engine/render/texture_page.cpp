/*
 * Uploads pixels into GL textures and keeps track of their filtering. Construction makes and binds
 * the texture first, so that the upload after it lands there; without a renderer the id stays 0
 * and the uploads are skipped. Compressed pages go up as they are where the GPU takes ASTC, and
 * otherwise as a decoded bitmap.
 */
#include "engine/render/texture_page.hpp"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/ports/ports.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/runtime.hpp"

namespace qm {

texture_page::texture_page(int width, int height) : width_(width), height_(height) {
  if (!renderer::existing()) return;
  glGenTextures(1, &id_);
  // `smooth_` starts false, so asking for true makes `bind` set both filters. GL's default
  // minifying filter needs mipmaps, and none are uploaded here.
  bind(true);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

texture_page::texture_page(const bitmap& picture) : texture_page(picture.width, picture.height) {
  if (!id_) return;
  // A null pointer still allocates the storage, which the partial uploads of `write` need.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.empty() ? nullptr : picture.pixels.data());
}

texture_page::~texture_page() {
  if (id_) glDeleteTextures(1, &id_);
}

std::shared_ptr<texture_page> texture_page::from_compressed(const compressed_page& page) {
  const renderer* gpu = renderer::existing();
  if (gpu && !gpu->takes_astc()) {
    const auto decoded = host_ports().pictures.decode_astc(page.blocks, page.width, page.height);
    return decoded ? std::make_shared<texture_page>(*decoded) : nullptr;
  }
  // The constructor is private, out of reach for make_shared.
  std::shared_ptr<texture_page> made(new texture_page(page.width, page.height));
  if (gpu) {
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_ASTC_4x4_KHR, page.width, page.height, 0,
                           static_cast<GLsizei>(page.blocks.size()), page.blocks.data());
  }
  return made;
}

void texture_page::write(int x, int y, const bitmap& picture) {
  if (!id_) return;
  // Passing the remembered filter binds the page without changing it.
  bind(smooth_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.pixels.data());
}

void texture_page::bind(bool smooth) {
  glBindTexture(GL_TEXTURE_2D, id_);
  if (std::exchange(smooth_, smooth) == smooth) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

}  // namespace qm
