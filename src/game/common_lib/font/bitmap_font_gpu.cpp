/*
 * Builds a font from two embedded files, a picture and its XML descriptor, and keeps it in
 * `font_`. A failed build leaves `font_` null, so the next `get_font` tries again.
 */
#include "game/common_lib/font/bitmap_font_gpu.hpp"

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"

namespace qm {
namespace {

std::shared_ptr<bitmap_font> build_font() {
  const auto picture = host_ports().files.read_embedded("bitmap_font.png");
  auto descriptor = host_ports().files.read_embedded("bitmap_font.xml");
  if (!picture || !descriptor) return nullptr;
  const auto page = host_ports().pictures.decode_now(*picture);
  return page ? bitmap_font::parse(texture::from_bitmap(*page, 1), std::move(*descriptor)) : nullptr;
}

}  // namespace

std::shared_ptr<bitmap_font> bitmap_font_gpu::get_font() {
  if (!font_) font_ = build_font();
  if (font_) bitmap_fonts::getInstance().add(font_);
  return font_;
}

bool bitmap_font_gpu::clear_font() {
  if (!font_) return false;
  // The exchange runs before `remove`, so `font_` is already null by then.
  bitmap_fonts::getInstance().remove(std::exchange(font_, nullptr)->name());
  return true;
}

}  // namespace qm
