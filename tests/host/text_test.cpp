/*
 * Checks the host's text port by handing it blocks of text and reading back the line and missing
 * glyph counts, the widths, or the pixels that it draws. The tests share no state beyond that
 * port.
 */
#include "support/host_fixture.hpp"

#include "engine/ports/ports.hpp"

namespace qm {
namespace {

class Text : public test::host_fixture {
 protected:
  text_port& setter = host_ports().text;
};

TEST_F(Text, BothFontsCoverEveryScriptAndCountWhatTheyLack) {
  for (const char* font : {"qm", "arial_unicode", "unknown"}) {
    EXPECT_EQ(setter.measure({"Złoto Vàng Золото 골드 ذهب ทอง 金币 ゴールド", font, 20, 900}).missing_glyphs, 0)
        << font;
    // The Hindi word is four code points, two letters and two vowel signs, and each one counts as
    // missing.
    EXPECT_EQ(setter.measure({"gold सोना", font, 20, 900}).missing_glyphs, 4) << font;
  }
  EXPECT_NE(setter.measure({"Gold", "qm", 20, 900}).width, setter.measure({"Gold", "arial_unicode", 20, 900}).width);
}

TEST_F(Text, LinesBreakWhereTheLanguageAllows) {
  // A width of 5 at size 20 forces a break wherever one is allowed. Korean breaks at its space,
  // Thai between words that have no space, and the full stop 。 may not open a line.
  const struct {
    const char* Text;
    int lines;
  } cases[] = {{"Wiederauferstehung", 1},
               {"to be", 2},
               {"a\n\nb", 3},
               {"용병을 고용하세요", 2},
               {"สวัสดีครับ", 2},
               {"勇者。", 2},
               {"bad\xFF", 1}};
  for (const auto& [Text, lines] : cases) EXPECT_EQ(setter.measure({Text, "qm", 20, 5}).lines, lines) << Text;
}

TEST_F(Text, ArabicIsJoinedAndAlignedLikeAnyOtherText) {
  const auto width_of = [&](const char* Text) { return setter.measure({Text, "arial_unicode", 20, 200}).width; };
  EXPECT_LT(width_of("سسس"), 2.5 * width_of("س"));

  const text_picture left = setter.rasterize({"ذهب", "arial_unicode", 20, 200, h_align::left}, 2);
  const text_picture right = setter.rasterize({"ذهب", "arial_unicode", 20, 200, h_align::right}, 2);
  EXPECT_NEAR(left.left, 0, 4);
  EXPECT_NEAR(right.left + right.pixels.width, 400, 4);
}

TEST_F(Text, GlyphsStandOnTheBaselineInsideTheirOutlineAndDrop) {
  text_block block{"I", "arial_unicode", 50, 100, h_align::left, 0xFF8000};
  const text_picture bare = setter.rasterize(block, 2);
  EXPECT_NEAR(bare.top + bare.pixels.height, TEXT_BASELINE * 100, 1);

  block.shadow = {.outline = 3, .drop = 2, .color = 0x102030};
  const bitmap outlined = setter.rasterize(block, 2).pixels;
  // At scale 2 an outline of 3 adds 6 pixels on each side, so 12 in all; the drop of 2 adds 4 more
  // to the height, so 16.
  EXPECT_EQ(outlined.width, bare.pixels.width + 12);
  EXPECT_EQ(outlined.height, bare.pixels.height + 16);
  EXPECT_EQ(test::color_at(outlined, outlined.width / 2, outlined.height / 2), 0xFF8000);
  EXPECT_EQ(test::color_at(outlined, outlined.width / 2, 3), 0x102030);
  EXPECT_EQ(test::color_at(outlined, outlined.width / 2, outlined.height - 2), 0x102030);
}

}  // namespace
}  // namespace qm
