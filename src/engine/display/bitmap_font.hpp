#pragma once

#include "engine/ports/text.hpp"
#include "engine/render/texture.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

class draw_list;
struct draw_state;

/// Glyphs cut from one page, for short labels of one line that change often.
class bitmap_font {
 public:
  /// Reads the XML form of a BMFont descriptor; null when the page is empty or the text is none.
  static std::shared_ptr<bitmap_font> parse(const texture& page, std::string xml);

  const std::string& name() const { return name_; }
  bool can_set(std::string_view text) const;
  double measure(std::string_view text, double size) const;
  void draw(draw_list& list, const draw_state& state, const text_block& block, point origin) const;

 private:
  struct glyph {
    texture picture;
    point offset;
    double advance = 0;
  };

  std::string name_;
  double size_ = 0;
  double base_ = 0;
  std::map<char, glyph> glyphs_;
};

/// The bitmap fonts that text fields find by name.
class bitmap_fonts : public singleton<bitmap_fonts> {
 public:
  void add(const std::shared_ptr<bitmap_font>& font) { fonts_[font->name()] = font; }
  void remove(const std::string& name) { fonts_.erase(name); }
  std::shared_ptr<const bitmap_font> find(const std::string& name) const;

 private:
  friend singleton;
  bitmap_fonts() = default;

  std::map<std::string, std::shared_ptr<bitmap_font>> fonts_;
};

}  // namespace qm
