/*
 * Covers what the game takes from its device: screen metrics, tracing, timing, language tables and
 * fonts. The early tests use small packages written on the spot and move time by waiting on the
 * host, while the font tests at the end run on the shipped package and judge real pixels.
 * Language, fonts and version mode are reached through shared objects or static functions, so a
 * test sets the language or mode it needs before it asks for a result.
 */
#include <cmath>
#include <cstdlib>

#include "engine/display/display_tree.hpp"
#include "engine/display/text_field.hpp"
#include "engine/ports/ports.hpp"
#include "game/common_lib/font/font_finder.hpp"
#include "game/common_lib/image/image_manager.hpp"
#include "game/conf.hpp"
#include "game/logic/digit/digit_manager.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/util/frame_calculator.hpp"
#include "game/logic/util/timeout_obj.hpp"
#include "game/logic/util/util_crypt.hpp"
#include "game/sound/sound_manager.hpp"
#include "shell_fixture.hpp"

namespace qm::test {
namespace {

using namespace lang_enum;
using testing::ElementsAre;
using Device = shell_fixture;

TEST(Metrics, HeightFollowsTheAspect) {
  // Width and height keep the aspect of the screen, and an upright screen gives the same metrics
  // as a sideways one: 1080 by 1920 equals 1920 by 1080. A 4:3 screen gets a height of 700, a very
  // long one 540.
  const struct {
    int screen_width, screen_height;
    double width, height;
  } cases[] = {{2048, 1536, 933.333, 700},
               {1920, 1080, 961.417, 540.797},
               {1080, 1920, 961.417, 540.797},
               {2340, 1080, 1170, 540},
               {960, 640, 960.673, 640.448}};
  for (const auto& each : cases) {
    const enums::screen_metrics metrics(each.screen_width, each.screen_height);
    EXPECT_NEAR(metrics.width, each.width, 0.001) << each.screen_width;
    EXPECT_NEAR(metrics.height, each.height, 0.001) << each.screen_width;
  }
}

TEST_F(Device, OnlyTheUprightOldScreensAreLowSpec) {
  for (const auto& [width, height, is_low] : {std::tuple{640, 960, true}, {320, 640, true}, {960, 640, false}}) {
    host.options.width = width;
    host.options.height = height;
    // The size is an option of the host and takes effect with a restart. The first and last cases
    // have the same pixels, and only the upright one is low spec.
    restart();
    EXPECT_EQ(conf::is_low_spec(), is_low) << width << " x " << height;
  }
}

TEST_F(Device, TracesInDebugModesOnly) {
  // No debug mode is set at this point, so the line must be absent from the list checked below.
  logic::log::print_trace("hidden", "line");
  conf::set_version("dev");
  logic::log::print_trace("data_update", "complete");
  EXPECT_THAT(debug_lines, ElementsAre("[data_update]complete"));
  EXPECT_THROW(conf::set_version("nightly"), std::invalid_argument);
}

TEST_F(Device, CountsAndTracesWhatIsAskedForAndMissing) {
  conf::set_version("dev");
  const connection tracing = logic::log::trace_misses();
  struct miss {
    miss_kind kind;
    const char* name;
    int times;
  };
  // The effect misses once when its load finds no file, and again when it is asked for after that.
  const miss expected[] = {{miss_kind::text, "TXT_NOWHERE", 1},
                           {miss_kind::texture, "nowhere", 1},
                           {miss_kind::sound, "sound/effect/levelup.mp3", 2}};
  // The counters are compared as differences, because they may already hold misses from before
  // this test.
  std::vector<int> before;
  for (const miss& each : expected) before.push_back(times_missed(each.kind, each.name));

  EXPECT_EQ(text_of(text_key{"TXT_NOWHERE"}), "");
  EXPECT_FALSE(image_manager::getInstance().get_texture("nowhere"));
  auto& sounds = sound_manager::getInstance();
  sounds.load();
  EXPECT_TRUE(sounds.play_effect(sound_enum::SOUND_LEVELUP)) << "it waits for its file";
  // The load ends during this wait. Before it the effect is accepted as pending; afterwards its
  // file is known to be missing, and the same call is refused.
  host.wait(0.1);
  EXPECT_FALSE(sounds.play_effect(sound_enum::SOUND_LEVELUP));

  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(times_missed(expected[i].kind, expected[i].name), before[i] + expected[i].times) << expected[i].name;
  }
  const auto traced = [&](const char* line) { return std::count(debug_lines.begin(), debug_lines.end(), line); };
  EXPECT_EQ(traced("[missing]text : TXT_NOWHERE"), 1);
  EXPECT_EQ(traced("[missing]texture : nowhere"), 1);
  EXPECT_EQ(traced("[missing]sound : sound/effect/levelup.mp3"), 1) << "once, though missed twice";
}

TEST_F(Device, FrameMeterSkipsTheTimeBeforeAReset) {
  frame_calculator meter;
  host.wait(5);
  // Without the reset, the first reading would include the five seconds waited above.
  meter.reset_time();
  host.wait(0.1);
  EXPECT_NEAR(meter.update_fps(), 0.1, 0.002);
  // No time has passed since the last reading, so the result is 0. The total below grows by the
  // measured 0.1 seconds and leaves out the skipped five.
  EXPECT_EQ(meter.update_fps(), 0);
  EXPECT_NEAR(meter.total_game_time(), 0.1, 0.002);
}

TEST_F(Device, TimeoutKeepsOnlyItsLastCall) {
  std::string ran;
  timeout_obj timeout;
  timeout.set_timeout([&] { ran += "first"; }, 500);
  timeout.set_timeout([&] { ran += "second"; }, 100);
  // An empty function is refused and must leave the pending call alone; otherwise "second" would
  // not run.
  EXPECT_FALSE(timeout.set_timeout({}, 10));
  // One second outlasts both delays, so a first call that was not cancelled would show up in the
  // text.
  host.wait(1);
  EXPECT_EQ(ran, "second");
}

TEST(Language, FollowsTheDeviceCode) {
  // Codes are matched whole: zh-TW leads to Chinese, while zh alone falls back to English, as does
  // the unlisted ar.
  const std::pair<const char*, language> cases[] = {{"pl", LANG_PORTUGAL}, {"pt", LANG_ENG},   {"zh-TW", LANG_CHINA},
                                                    {"zh", LANG_ENG},      {"de", LANG_DUTCH}, {"ar", LANG_ENG}};
  for (const auto& [code, id] : cases) EXPECT_EQ(language_of_device(code), id) << code;
}

TEST(Language, PlaceholdersAreFilledByNumberAndOnce) {
  // The first {0} becomes 5 and the second stays as it is, since a number is used up by its first
  // match. The order of the values counts, not that of the placeholders.
  EXPECT_EQ(fill_placeholders("{0}{2} : {1} {0}", {"5", "7", "miles"}), "5miles : 7 {0}");
}

TEST_F(Device, ABrokenLanguageTableLeavesTheOldTexts) {
  // The null between the two entries is skipped, so a single bad entry does not cost the rest of
  // the table.
  write_package("embedded/lang/lang_eng_e.json",
                util_crypt::encrypt(R"([{"i":"TXT_MILE","s":"mile"},null,{"i":"TXT_MILES","s":"miles"}])"));
  write_package("embedded/lang/lang_kr_e.json", "torn");
  write_package("embedded/lang/lang_france_e.json", util_crypt::encrypt(R"([{"i":"TXT_MILES","s":"lieues"}])"));
  auto& texts = lang_manager::getInstance();
  int loads = 0;
  const connection counting = texts.on(lang_manager::EVENT_LOAD_COMPLETE, [&] { ++loads; });

  texts.set_lang(LANG_ENG);
  texts.set_lang(LANG_KOR);
  // The number 20 has no usable table. Like the torn Korean file, it must neither raise the load
  // event nor drop the English texts.
  texts.set_lang(language{20});
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(game_enum::distance_unit(1), "mile");
  // Zero takes the plural; the singular is for one.
  EXPECT_EQ(game_enum::distance_unit(0), "miles");

  // A good table replaces the old one as a whole. TXT_MILE is absent from the French one and reads
  // as empty, with no English left over.
  texts.set_lang(LANG_FRANCE);
  EXPECT_EQ(text_of(TXT_MILES), "lieues");
  EXPECT_EQ(text_of(TXT_MILE), "");
}

TEST_F(Device, FontFollowsLanguageAndPlatform) {
  write_package("embedded/bitmap_font.png", solid_png(8, 8));
  // The name expected for the bitmap font is the face given in this description, not the file
  // name.
  write_package("embedded/bitmap_font.xml",
                R"(<font><info face="digits" size="50"/><common base="41"/><chars/></font>)");
  EXPECT_EQ(font_finder::string_font_gpu(), "qm");
  EXPECT_EQ(font_finder::bitmap_font_name(), "digits");
  lang_manager::getInstance().set_lang(LANG_THAILAND);
  EXPECT_EQ(font_finder::bitmap_font_name(), "arial_unicode");

  host.options.kind = device_kind::android;
  restart();
  // Under Android the bitmap font is not used, although its files are still in the package.
  EXPECT_EQ(font_finder::bitmap_font_name(), "qm");
}

class ShippedFonts : public host_fixture {
 protected:
  ShippedFonts() : host_fixture(on_shipped_package()) {}

  // The text, size and box stay the same, so a difference in the pixels can come only from the
  // font chosen for the language.
  static std::vector<std::uint8_t> drawn_in(lang_enum::language id, const char* text) {
    lang_manager::getInstance().set_lang(id);
    return host_ports().text.rasterize({text, font_finder::string_font_gpu(), 40, 100}, 1).pixels.pixels;
  }
};

TEST_F(ShippedFonts, JapaneseHasItsOwnKanji) {
  // The first character is drawn differently in Japanese and Chinese. The second looks the same in
  // both, which shows that the fonts differ in particular characters and not throughout.
  EXPECT_TRUE(drawn_in(LANG_JAPAN, "海") != drawn_in(LANG_CHINA, "海"));
  EXPECT_TRUE(drawn_in(LANG_JAPAN, "一") == drawn_in(LANG_CHINA, "一"));
}

/// Amounts in white on the dark ground, in every font that sets them.
class ShippedNumbers : public host_fixture {
 protected:
  ShippedNumbers() : host_fixture(on_shipped_package(rendering(sheet_size()))) {}

  // The sheet must hold three fonts. Each takes 80 + 8 * 28 + 12 = 316 units of height, so with
  // the margin of 10 the last ends at 958. Thirteen columns of 105 reach 1375 in width.
  static headless_options sheet_size() {
    headless_options options;
    options.width = 1400;
    options.height = 1000;
    return options;
  }

  static ptr<text_field> add_text(const std::string& font, const rect& box, double size, const std::string& text) {
    const auto field = display_tree::getInstance().root().add<text_field>(box.width, box.height, font, size, 0xFFFFFF);
    field->set_position(box.x, box.y);
    field->set_text(text);
    return field;
  }

  /// Whether the middle of what the field inks is inked, in the picture of the screen.
  static bool is_inked_in_the_middle(const bitmap& shot, const text_field& field) {
    // The text is white on a dark ground, so the lowest colour channel is enough to tell ink from
    // background.
    const auto is_bright = [&](int x, int y) { return (color_at(shot, x, y) & 0xFF) > 0x80; };
    const rect area = field.global_bounds();
    // The edges start out reversed, so the first bright pixel sets all four. If none is found,
    // right stays at -1 and the answer is false. Measuring the ink and not the field's box makes
    // the middle independent of how the font places its glyph.
    int left = shot.width, right = -1, top = shot.height, bottom = -1;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
      for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
        if (!is_bright(x, y)) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    return right >= 0 && is_bright((left + right) / 2, (top + bottom) / 2);
  }
};

/// The letters of big numbers stand beside digits, so that a letter O must not pass for a zero. With `QM_SHOTS`
/// naming a folder, the contact sheet of every suffix that an amount can have is left there.
TEST_F(ShippedNumbers, AZeroHasAMarkThatNoLetterHas) {
  auto& texts = lang_manager::getInstance();
  texts.set_lang(LANG_ENG);
  const std::string english = font_finder::number_font_gpu(), bitmap_font = font_finder::bitmap_font_name();
  texts.set_lang(LANG_RUSSIA);
  const std::string wide = font_finder::number_font_gpu();
  // The bitmap font was read while English was set. If it had the same name as the English number
  // font, the third block would repeat the first and test nothing new.
  ASSERT_NE(bitmap_font, english);

  std::vector<std::pair<std::string, ptr<text_field>>> lone;
  double y = 10;
  for (const std::string& font : {english, wide, bitmap_font}) {
    double x = 10;
    for (const char* glyph : {"0", "O", "o", "D", "Q"}) {
      // The position moves on before it is used, so the five glyphs stand at 80 to 360 and end at
      // 430, clear of the digits that start at 450.
      lone.emplace_back(glyph, add_text(font, {x += 70, y, 70, 70}, 50, glyph));
    }
    add_text(font, {450, y + 20, 300, 40}, 30, "0123456789");
    y += 80;
    // From "a" to "XX", the largest that a real number reaches.
    for (int groups = 1; groups <= 102; ++groups) {
      // At 102 groups the value is about 1.1e307, still below the limit of a double near 1.8e308.
      // One group more would overflow to infinity.
      const std::string amount =
          logic::digit::digit_manager::getInstance().make_convert_value(10.95 * std::pow(1000, groups));
      // Counting from zero, the remainder by 13 gives the column and the whole quotient the row.
      // Amount 14 thus starts the second row, and 102 amounts fill eight rows.
      add_text(font, {10 + (groups - 1) % 13 * 105.0, y + (groups - 1) / 13 * 28.0, 105, 28}, 20, amount);
    }
    y += 8 * 28 + 12;
  }
  const bitmap shot = host.screenshot();
  if (const char* folder = std::getenv("QM_SHOTS")) {
    host.save_screenshot(std::filesystem::path(folder) / "suffixes.png");
  }

  // Measured after all fields are drawn, on the one picture. The zero must have ink at its centre,
  // and the four letters must not, in all three fonts.
  for (const auto& [glyph, field] : lone) {
    EXPECT_EQ(is_inked_in_the_middle(shot, *field), glyph == "0") << glyph << " in " << field->font();
  }
}

}  // namespace
}  // namespace qm::test
