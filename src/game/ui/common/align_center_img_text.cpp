/*
 * Places an icon and a text as one centred group by moving the whole label inside its band. The
 * text's width is estimated from its character count, so set_text() must run for each change of
 * text to keep the group centred.
 */
#include "game/ui/common/align_center_img_text.hpp"

namespace qm::ui {
namespace {

double count_characters(std::string_view utf8) {
  // Bytes of the form 10xxxxxx continue a character and are skipped, so a two-byte "é" counts as
  // one.
  return static_cast<double>(std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

align_center_img_text::align_center_img_text(const label_band& band, texture icon, const text_options& text)
    : img_(add<image>(std::move(icon))), txt_(init_text(*this, text)), band_(band) {
  touchable = false;
  y = band.y;
  set_text(text.text);
}

void align_center_img_text::set_text(std::string_view text) {
  txt_->set_text(text);
  // With the default band, a text box at x 30 and four characters, the span is 30 + 48 = 78, and
  // the label moves 11 to the right.
  const double span = txt_->x + count_characters(text) * band_.char_width;
  x = band_.left + std::max(0.0, (band_.width - span) / 2);
}

void align_center_img_text::set_texture(texture icon) {
  if (icon) img_->set_texture(std::move(icon));
}

}  // namespace qm::ui
