#pragma once

#include "engine/display/bitmap_font.hpp"

namespace qm {

/// The embedded bitmap font, built on first use.
class bitmap_font_gpu : public singleton<bitmap_font_gpu> {
 public:
  /// Also makes it known to the text fields; null when it cannot be built.
  std::shared_ptr<bitmap_font> get_font();
  /// False when none is built.
  bool clear_font();

 private:
  friend singleton;
  bitmap_font_gpu() = default;

  std::shared_ptr<bitmap_font> font_;
};

}  // namespace qm
