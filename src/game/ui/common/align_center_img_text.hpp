#pragma once

#include "game/ui/util/gpu/util.hpp"

namespace qm::ui {

/// The stretch of a parent in which a label centres itself.
struct label_band {
  double left = 0;
  double y = 0;
  double width = 100;
  /// What one character is taken to need.
  double char_width = 12;
};

/// An icon and an amount, centred as one. A text too long for the band grows to the right from the band's left edge.
class align_center_img_text : public sprite {
 public:
  /// The icon stands at the label's origin; the text's box is in the label's own coordinates.
  align_center_img_text(const label_band& band, texture icon, const text_options& text);

  void set_text(std::string_view text);
  /// An empty one is ignored.
  void set_texture(texture icon);

  text_field& text() { return *txt_; }

 protected:
  ptr<image> img_;
  ptr<text_field> txt_;

 private:
  label_band band_;
};

}  // namespace qm::ui
