/*
 * Turns a font descriptor and its page into glyph pictures, then measures and draws lines of text
 * with them. Parsing converts pixels to the page's units, so later steps need just one scale, the
 * wanted size over the font's own. Callers ask can_set first, because measuring and drawing throw
 * on a character without a glyph.
 */
#include "engine/display/bitmap_font.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/texture_page.hpp"
#include "engine/runtime/xml.hpp"

namespace qm {

std::shared_ptr<bitmap_font> bitmap_font::parse(const texture& page, std::string xml) {
  const xml_document document(std::move(xml));
  const xml_element root = document.root("font");
  // The size is a divisor later on, so zero, negative and NaN are all refused.
  if (!page || !(root.child("info").number("size") > 0)) return nullptr;

  auto font = std::make_shared<bitmap_font>();
  // A page 256 units wide with 512 pixels gives 0.5, and a size of 48 becomes 24.
  const double units_per_pixel = page.width() / page.page()->width();
  font->name_ = root.child("info").text("face");
  font->size_ = root.child("info").number("size") * units_per_pixel;
  font->base_ = root.child("common").number("base") * units_per_pixel;
  for (const xml_element& entry : root.child("chars").children("char")) {
    const auto units = [&](const char* attribute) { return entry.number(attribute) * units_per_pixel; };
    const double code = entry.number("id");
    // Keeps to printable ASCII, which also makes the cast to char exact.
    if (code < ' ' || code > '~') continue;
    font->glyphs_[static_cast<char>(code)] = {page.part({units("x"), units("y"), units("width"), units("height")}),
                                              {units("xoffset"), units("yoffset")},
                                              units("xadvance")};
  }
  return font;
}

bool bitmap_font::can_set(std::string_view text) const {
  // True for an empty text.
  return std::all_of(text.begin(), text.end(), [&](char each) { return glyphs_.contains(each); });
}

double bitmap_font::measure(std::string_view text, double size) const {
  double width = 0;
  for (const char each : text) width += glyphs_.at(each).advance;
  return width * size / size_;
}

void bitmap_font::draw(draw_list& list, const draw_state& state, const text_block& block, point origin) const {
  const double scale = block.size / size_;
  draw_state line = state;
  // Puts the font's baseline, base_ below the line's top, on the block's baseline, so fonts of
  // different height line up.
  line.transform = state.transform *
                   matrix::placing({origin.x, origin.y + TEXT_BASELINE * block.size}, {scale, scale}, 0, {0, base_});
  // The pen counts in the font's units; the transform does the scaling.
  double pen = 0;
  for (const char each : block.text) {
    const glyph& shape = glyphs_.at(each);
    list.add(line, shape.picture, {pen + shape.offset.x, shape.offset.y}, block.color);
    pen += shape.advance;
  }
}

std::shared_ptr<const bitmap_font> bitmap_fonts::find(const std::string& name) const {
  const auto found = fonts_.find(name);
  return found == fonts_.end() ? nullptr : found->second;
}

}  // namespace qm
