#pragma once

#include <memory>

#include "engine/ports/pictures.hpp"
#include "engine/render/compressed_page.hpp"
#include "engine/runtime/census.hpp"

namespace qm {

/// One texture of the GPU. Where nothing is drawn it is only a size.
class texture_page : public counted<texture_page_kind> {
 public:
  /// Without pixels the page is left to be filled by `write`.
  explicit texture_page(const bitmap& picture);
  texture_page(const texture_page&) = delete;
  ~texture_page();

  /// Null when the blocks cannot be decoded.
  static std::shared_ptr<texture_page> from_compressed(const compressed_page& page);

  int width() const { return width_; }
  int height() const { return height_; }

  void write(int x, int y, const bitmap& picture);
  void bind(bool smooth);

 private:
  texture_page(int width, int height);

  int width_;
  int height_;
  unsigned id_ = 0;
  bool smooth_ = false;
};

}  // namespace qm
