#pragma once

#include <memory>
#include <set>

#include "pack/support/files.hpp"

struct hb_font_t;

namespace qm::pack {

/// One typeface of a font file.
class face {
 public:
  explicit face(const fs::path& file, unsigned index = 0);
  /// Of a font file made here.
  explicit face(const bytes& content, unsigned index = 0);

  /// The whole file.
  bytes_view content() const { return content_; }
  bool has(char32_t character) const;
  /// In multiples of the font's size. Given `after`, of the form that the character takes after that one.
  double advance(char32_t character, char32_t after = 0) const;
  /// The outline of the character's glyph as SVG path data, set at `size` with the baseline at `base`.
  std::string outline(char32_t character, double size, double base, char32_t after = 0) const;
  /// A font file with only these characters.
  bytes subset(const std::set<char32_t>& characters) const;

 private:
  unsigned glyph_of(char32_t character, char32_t after) const;

  std::shared_ptr<hb_font_t> font_;
  bytes_view content_;
};

/// For cache keys.
std::string_view subsetter_version();

}  // namespace qm::pack
