#include "pack/fonts/fonts.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "pack/art/page.hpp"
#include "pack/art/svg.hpp"
#include "pack/fonts/face.hpp"
#include "pack/fonts/number_forms.hpp"
#include "pack/licenses.hpp"

namespace qm::pack {
namespace {

/// Where Debian's font packages put their files.
const fs::path INSTALLED_FONTS = "/usr/share/fonts";

struct shipped_font {
  std::string_view name;
  std::string_view package;
  std::string_view file;
  unsigned index = 0;
  /// To the characters that are shown: by every language, or by the one of this file.
  bool is_cut_down = false;
  std::string_view only_for;
  /// Digits are set in it: the first of a font stack.
  bool sets_digits = false;
  /// The face, under the same folder, whose letterforms the letters after digits take.
  std::string_view suffix_face;

  face open() const { return face(INSTALLED_FONTS / file, index); }
};

constexpr std::string_view KOREAN_FACE = "truetype/nanum/NanumSquareRoundEB.ttf";
constexpr shipped_font GAME_FONT{.name = "qm.otf",
                                 .package = "fonts-cherrybomb",
                                 .file = "opentype/cherrybomb/CherryBomb-Regular.otf",
                                 .sets_digits = true,
                                 .suffix_face = KOREAN_FACE};
constexpr std::array FONTS{
    GAME_FONT,
    // Its licence keeps the name for the unchanged file.
    shipped_font{"qm_korean.ttf", "fonts-nanum-extra", KOREAN_FACE},
    shipped_font{.name = "wide.ttf",
                 .package = "fonts-noto-core",
                 .file = "truetype/noto/NotoSans-Bold.ttf",
                 .sets_digits = true},
    shipped_font{"wide_arabic.ttf", "fonts-noto-core", "truetype/noto/NotoSansArabic-Bold.ttf"},
    shipped_font{"wide_thai.ttf", "fonts-noto-core", "truetype/noto/NotoSansThai-Bold.ttf"},
    shipped_font{"wide_cjk.otf", "fonts-noto-cjk", "opentype/noto/NotoSansCJK-Bold.ttc", 2, true},
    shipped_font{"wide_japanese.otf", "fonts-noto-cjk", "opentype/noto/NotoSansCJK-Bold.ttc", 0, true, "lang/ja.json"},
};

constexpr char FIRST_GLYPH = ' ';
constexpr char LAST_GLYPH = '~';
constexpr int GLYPH_PAGE_SIDE = 512;
constexpr int GLYPH_SIZE = 50;
constexpr int GLYPH_BASE = 41;
/// Keeps a glyph's outline off its neighbour.
constexpr int GLYPH_SPACING = 2;
/// Around the glyph's line, for what reaches beyond it.
constexpr int GLYPH_ROOM = 20;

/// Browsers refuse a font whose PostScript name has a space in it, as that of the game's font has.
bytes with_legal_name(bytes font) {
  constexpr std::string_view FAULTY = "Cherry Bomb-Regular";
  for (std::size_t at = 0; (at = font.find(FAULTY, at)) != bytes::npos;) font[at + FAULTY.find(' ')] = '-';
  return font;
}

/// It shows only amounts, so its letters are those of a suffix, as they stand after a digit.
constexpr char32_t AFTER_DIGIT = U'0';

/// White, to be tinted, in the outline that keeps yellow prices readable on buttons and on paper.
bitmap draw_glyph(const face& typeface, char character) {
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="-{1} -{1} {0} {0}">)"
      R"(<path d="{2}" fill="#fff" stroke="#2a1633" stroke-width="8" stroke-linejoin="round" paint-order="stroke"/>)"
      R"(</svg>)",
      GLYPH_SIZE + 2 * GLYPH_ROOM, GLYPH_ROOM, typeface.outline(character, GLYPH_SIZE, GLYPH_BASE, AFTER_DIGIT));
  return drawing(svg).render(1);
}

/// The descriptor in the XML form of BMFont, and the page.
std::vector<bytes> draw_bitmap_font(const face& typeface) {
  std::vector<cutout> glyphs;
  for (char character = FIRST_GLYPH; character <= LAST_GLYPH; ++character) {
    glyphs.emplace_back(std::string{character}, draw_glyph(typeface, character));
  }
  const page packed = pack_page(glyphs, GLYPH_PAGE_SIDE);

  std::string xml = fmt::format(R"(<font>
  <info face="qm_bitmap" size="{0}" bold="0" italic="0" charset="" unicode="0" stretchH="100" smooth="1" aa="1"
        padding="0,0,0,0" spacing="0,0"/>
  <common lineHeight="{0}" base="{1}" scaleW="{2}" scaleH="{2}" pages="1" packed="0"/>
  <pages><page id="0" file="qmqm-ipadhd.png"/></pages>
  <chars count="{3}">
)",
                                GLYPH_SIZE, GLYPH_BASE, GLYPH_PAGE_SIDE, glyphs.size());
  for (std::size_t index = 0; index < glyphs.size(); ++index) {
    const cutout& glyph = glyphs[index];
    const pixel_box place = glyph.is_clear ? pixel_box{} : packed.places[index];
    xml += fmt::format(R"(    <char id="{:d}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" )"
                       R"(xadvance="{:.0f}" page="0" chnl="0"/>)"
                       "\n",
                       glyph.name[0], place.x, place.y, place.width, place.height, -glyph.frame.x - GLYPH_ROOM,
                       -glyph.frame.y - GLYPH_ROOM,
                       typeface.advance(glyph.name[0], AFTER_DIGIT) * GLYPH_SIZE + GLYPH_SPACING);
  }
  return {xml + "  </chars>\n</font>\n", encode_png(packed.pixels)};
}

/// The file as it is shipped.
bytes whole_font(pipeline& line, const shipped_font& font) {
  bytes whole(font.open().content());
  if (!font.sets_digits) return with_legal_name(std::move(whole));
  const fs::path suffix_face = font.suffix_face.empty() ? fs::path() : INSTALLED_FONTS / font.suffix_face;
  return with_legal_name(with_number_forms(line.store(), whole, suffix_face));
}

/// Drawn from the game's font as it is shipped, so that its glyphs are those of the text beside it.
void make_bitmap_font(pipeline& line) {
  const face typeface(whole_font(line, GAME_FONT));
  auto made = line.store().fetch_all({"bitmap font 3", painter_version(), typeface.content()},
                                     [&] { return draw_bitmap_font(typeface); });
  line.deliver("embedded/bitmap_font.xml", std::move(made.at(0)));
  line.deliver("embedded/bitmap_font.png", std::move(made.at(1)));
}

bytes cut_down(pipeline& line, const shipped_font& font, const characters_by_language& characters) {
  std::set<char32_t> used;
  for (const auto& [language, shown] : characters) {
    if (font.only_for.empty() || font.only_for == language) used.insert(shown.begin(), shown.end());
  }
  std::string listed = fmt::format("face {}: ", font.index);
  for (const unsigned character : used) listed += fmt::format("{:x} ", character);
  const face typeface = font.open();
  return line.store().fetch({"subset 1", subsetter_version(), typeface.content(), listed},
                            [&] { return typeface.subset(used); });
}

void check_coverage(pipeline& line, const characters_by_language& characters) {
  std::vector<face> faces;
  for (const shipped_font& font : FONTS) faces.push_back(font.open());
  for (const auto& [language, shown] : characters) {
    for (const char32_t character : shown) {
      if (character != '\n' && std::ranges::none_of(faces, [&](const face& one) { return one.has(character); })) {
        line.report(language, fmt::format("no shipped font has U+{:04X}", unsigned{character}));
      }
    }
  }
}

}  // namespace

void plan_fonts(pipeline& line, const characters_by_language& characters) {
  std::set<std::string_view> packages;
  for (const shipped_font& font : FONTS) {
    packages.insert(font.package);
    line.plan(font.file, [&line, &font, characters] {
      line.deliver(fmt::format("embedded/fonts/{}", font.name),
                   font.is_cut_down ? cut_down(line, font, characters) : whole_font(line, font));
    });
  }
  for (const std::string_view package : packages) plan_license(line, package);
  line.plan(GAME_FONT.file, [&line] { make_bitmap_font(line); });
  line.plan("lang", [&line, characters] { check_coverage(line, characters); });
}

}  // namespace qm::pack
