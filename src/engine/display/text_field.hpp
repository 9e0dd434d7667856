#pragma once

#include "engine/display/display_object.hpp"
#include "engine/ports/text.hpp"

namespace qm {

class bitmap_font;
struct label;

/// Wrapped text in a box. It is set only when it is drawn or measured after a change, so setters cost next to nothing.
class text_field : public display_object {
 public:
  text_field(double box_width, double box_height, std::string font, double size, std::uint32_t color);

  const std::string& text() const { return block_.text; }
  const std::string& font() const { return block_.font; }
  double font_size() const { return block_.size; }
  std::uint32_t color() const { return block_.color; }
  v_align vertical_align() const { return vertical_; }

  void set_text(std::string_view text);
  /// A registered bitmap font or a font of the host.
  void set_font(std::string_view font);
  void set_font_size(double size);
  void set_color(std::uint32_t color);
  void set_shadow(const text_shadow& shadow);
  void set_align(h_align horizontal, v_align vertical);
  /// Whether the text is drawn smaller until it fits the box.
  void set_auto_scale(bool auto_scale);

  /// These resize the box; the glyphs are not stretched.
  void set_width(double value) override;
  void set_height(double value) override;
  rect local_bounds() const override { return {0, 0, block_.width, box_height_}; }

  /// What the lines take up inside the box, and the font size they are drawn in.
  rect text_bounds() const { return fit().bounds; }
  double drawn_size() const { return fit().block.size; }
  int missing_glyphs() const { return fit().missing_glyphs; }

 protected:
  void draw(draw_list& list, const draw_state& state) override;

 private:
  struct fitted {
    text_block block;
    rect bounds;
    int missing_glyphs = 0;
    std::shared_ptr<const bitmap_font> glyphs;
    std::weak_ptr<const label> picture;
  };

  template <class Field, class Value>
  void change(Field& field, const Value& value);
  fitted& fit() const;

  text_block block_;
  double box_height_;
  v_align vertical_ = v_align::top;
  bool auto_scale_ = false;
  mutable std::optional<fitted> fitted_;
};

}  // namespace qm
