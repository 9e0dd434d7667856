#include "game/common_lib/font/font_finder.hpp"
#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/util/frame_calculator.hpp"
#include "game/logic/util/timeout_obj.hpp"
#include "game/logic/util/util_crypt.hpp"
#include "shell_fixture.hpp"

namespace qm::test {
namespace {

using namespace lang_enum;
using testing::ElementsAre;
using Device = shell_fixture;

TEST(Metrics, HeightFollowsTheAspect) {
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
    restart();
    EXPECT_EQ(conf::is_low_spec(), is_low) << width << " x " << height;
  }
}

TEST_F(Device, TracesInDebugModesOnly) {
  logic::log::print_trace("hidden", "line");
  conf::set_version("dev");
  logic::log::print_trace("data_update", "complete");
  EXPECT_THAT(debug_lines, ElementsAre("[data_update]complete"));
  EXPECT_THROW(conf::set_version("nightly"), std::invalid_argument);
}

TEST_F(Device, FrameMeterSkipsTheTimeBeforeAReset) {
  frame_calculator meter;
  host.wait(5);
  meter.reset_time();
  host.wait(0.1);
  EXPECT_NEAR(meter.update_fps(), 0.1, 0.002);
  EXPECT_EQ(meter.update_fps(), 0);
  EXPECT_NEAR(meter.total_game_time(), 0.1, 0.002);
}

TEST_F(Device, TimeoutKeepsOnlyItsLastCall) {
  std::string ran;
  timeout_obj timeout;
  timeout.set_timeout([&] { ran += "first"; }, 500);
  timeout.set_timeout([&] { ran += "second"; }, 100);
  EXPECT_FALSE(timeout.set_timeout({}, 10));
  host.wait(1);
  EXPECT_EQ(ran, "second");
}

TEST(Language, FollowsTheDeviceCode) {
  const std::pair<const char*, language> cases[] = {{"pl", LANG_PORTUGAL}, {"pt", LANG_ENG},   {"zh-TW", LANG_CHINA},
                                                    {"zh", LANG_ENG},      {"de", LANG_DUTCH}, {"ar", LANG_ENG}};
  for (const auto& [code, id] : cases) EXPECT_EQ(language_of_device(code), id) << code;
}

TEST(Language, PlaceholdersAreFilledByNumberAndOnce) {
  EXPECT_EQ(fill_placeholders("{0}{2} : {1} {0}", {"5", "7", "miles"}), "5miles : 7 {0}");
}

TEST_F(Device, ABrokenLanguageTableLeavesTheOldTexts) {
  write_package("embedded/lang/lang_eng_e.json",
                util_crypt::encrypt(R"([{"i":"TXT_MILE","s":"mile"},null,{"i":"TXT_MILES","s":"miles"}])"));
  write_package("embedded/lang/lang_kr_e.json", "torn");
  write_package("embedded/lang/lang_france_e.json", util_crypt::encrypt(R"([{"i":"TXT_MILES","s":"lieues"}])"));
  auto& texts = lang_manager::getInstance();
  int loads = 0;
  const connection counting = texts.on(lang_manager::EVENT_LOAD_COMPLETE, [&] { ++loads; });

  texts.set_lang(LANG_ENG);
  texts.set_lang(LANG_KOR);
  texts.set_lang(language{20});
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(game_enum::distance_unit(1), "mile");
  EXPECT_EQ(game_enum::distance_unit(0), "miles");

  texts.set_lang(LANG_FRANCE);
  EXPECT_EQ(text_of(TXT_MILES), "lieues");
  EXPECT_EQ(text_of(TXT_MILE), "");
}

TEST_F(Device, FontFollowsLanguageAndPlatform) {
  write_package("embedded/bitmap_font.png", solid_png(8, 8));
  write_package("embedded/bitmap_font.xml",
                R"(<font><info face="digits" size="50"/><common base="41"/><chars/></font>)");
  EXPECT_EQ(font_finder::string_font_gpu(), "qm");
  EXPECT_EQ(font_finder::bitmap_font_name(), "digits");
  lang_manager::getInstance().set_lang(LANG_THAILAND);
  EXPECT_EQ(font_finder::bitmap_font_name(), "arial_unicode");

  host.options.kind = device_kind::android;
  restart();
  EXPECT_EQ(font_finder::bitmap_font_name(), "qm");
}

class ShippedFonts : public host_fixture {
 protected:
  ShippedFonts() : host_fixture(on_shipped_package()) {}

  static std::vector<std::uint8_t> drawn_in(lang_enum::language id, const char* text) {
    lang_manager::getInstance().set_lang(id);
    return host_ports().text.rasterize({text, font_finder::string_font_gpu(), 40, 100}, 1).pixels.pixels;
  }
};

TEST_F(ShippedFonts, JapaneseHasItsOwnKanji) {
  EXPECT_TRUE(drawn_in(LANG_JAPAN, "海") != drawn_in(LANG_CHINA, "海"));
  EXPECT_TRUE(drawn_in(LANG_JAPAN, "一") == drawn_in(LANG_CHINA, "一"));
}

}  // namespace
}  // namespace qm::test
