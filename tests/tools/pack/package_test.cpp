/*
 * Builds a small package from the real tables and texts, and checks it with outside programs,
 * against a second build and against its own unenciphered entries. The other tests take the pieces
 * under it: `write_package`, which updates a folder in place, the fonts cut and drawn for it, and
 * the cache that keeps finished work. A wrong key or a broken rig does not end a build by
 * throwing; it is collected on the pipeline and read through `problems`.
 */
#include "pack/package.hpp"

#include <thread>

#include "engine/runtime/xml.hpp"
#include "pack/art/raster.hpp"
#include "pack/fonts/face.hpp"
#include "pack/fonts/fonts.hpp"
#include "pack/support/parallel.hpp"
#include "pack/support/process.hpp"
#include "tools/pack/content_fixture.hpp"

namespace qm::pack {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Key;
using testing::Not;

/// The game's tables and texts, with a few small pictures and a sound.
file_set make_small_package(sources& tree, const std::string& key = "0123456789abcdef") {
  for (const char* folder : {"tables", "lang"}) fs::copy(fs::path(QM_CONTENT_DIR) / folder, tree.content / folder);
  for (const char* picture : {"pictures/full_img/ci/ci", "pictures/popups/card/card", "atlases/ingame/ad"}) {
    tree.write(fmt::format("art/{}.svg", picture), svg(9, 9, R"(<circle r="7" fill="teal"/>)"));
  }
  tree.write("sound/effect/hiss.fx", "0 0 strike 0.1 pinknoise\nend 0.2 | reverb");
  tree.write("settings.json", R"({"crypto_key": ")" + key + R"(", "crypto_iv": "AAAAAAAAAAAAAAAA"})");
  // The empty plan only opens a pipeline on the tree for `make_package` to work with; the faults
  // it finds then stand in `tree.problems()`.
  return make_package(tree.run([](pipeline&) {}), tree.content / "settings.json");
}

TEST(Package, OpensWithOtherPeoplesToolsAndIsTheSameEveryTime) {
  // Each has a cache folder of its own, so the second package is made anew and not fetched.
  sources tree, twin;
  const file_set package = make_small_package(tree);
  EXPECT_TRUE(package == make_small_package(twin));

  const temp_folder out;
  write_package(package, out.path());
  EXPECT_THAT(run_program({"unzip", "-t", out / "resource.zip"}), HasSubstr("No errors"));
  run_program({"unzip", out / "resource.zip", "-d", out / "cache"});
  for (const std::string path : {"images/popups/card/card.png", "images/atf/ingame4.atf", "sound/effect/hiss.mp3"}) {
    EXPECT_TRUE(read_file(out / "cache" / path) == package.at("plain/" + path)) << path;
  }
  EXPECT_THAT(package, Contains(Key("images/full_img/ci/ci.png")));
  EXPECT_THAT(package, Not(Contains(Key("plain/data/config3_e.json"))));
  EXPECT_FALSE(fs::exists(out / "cache/images/full_img"));
  EXPECT_FALSE(fs::exists(out / "cache/data/config3.json"));

  for (const auto& [enciphered, plain] : {std::pair{"cache/data/buff4_e.json", "plain/data/buff4.json"},
                                          {"embedded/lang/lang_kr_e.json", "embedded/lang/lang_kr.json"}}) {
    // The hex digits are the 16 characters of the key and of the vector in ASCII. With -nopad the
    // padding stays in the output.
    const bytes text =
        run_program({"openssl", "enc", "-d", "-aes-128-cbc", "-nopad", "-a", "-A", "-in", out / enciphered, "-K",
                     "30313233343536373839616263646566", "-iv", "41414141414141414141414141414141"});
    // Comparing from `c_str()` stops at the first zero byte and so passes over zero padding; the
    // next line allows less than one block of 16 bytes of it.
    EXPECT_EQ(text.c_str(), package.at(plain));
    EXPECT_LT(text.size(), package.at(plain).size() + 16);
  }
}

TEST(Package, AKeyOfTheWrongLengthIsReported) {
  sources tree;
  make_small_package(tree, "short");
  EXPECT_THAT(tree.problems(), HasSubstr("settings.json: crypto_key and crypto_iv must have 16 characters"));
}

TEST(Package, ARigThatBothTheTablesAndTheSkeletonsReadIsReportedOnce) {
  sources tree;
  tree.write("rigs/monster/gourd_warden.json", "{\n\"stand\" 1}");
  make_small_package(tree);
  EXPECT_THAT(tree.problems(), HasSubstr("rigs/monster/gourd_warden.json: parse error at line 2"));
  EXPECT_EQ(std::ranges::count(tree.line->problems(), "rigs/monster/gourd_warden.json", &problem::file), 1);
}

TEST(Package, RewritingTouchesOnlyWhatChangedAndDeletesOnlyItsOwn) {
  const temp_folder out;
  write_package({{"same", "1"}, {"a/changed", "1"}, {"a/gone", "1"}}, out.path());
  out.write("a/foreign", "kept");
  // An hour back, so that even a rewrite within the same tick of the clock would show.
  const auto long_ago = fs::last_write_time(out / "same") - std::chrono::hours(1);
  fs::last_write_time(out / "same", long_ago);

  // The first call wrote a/gone and this set lacks it, so it goes; a/foreign came from elsewhere
  // and must stay.
  write_package({{"same", "1"}, {"a/changed", "2"}}, out.path());
  EXPECT_EQ(fs::last_write_time(out / "same"), long_ago);
  EXPECT_EQ(read_file(out / "a/changed"), "2");
  EXPECT_FALSE(fs::exists(out / "a/gone"));
  EXPECT_TRUE(fs::exists(out / "a/foreign"));
}

TEST(Fonts, KeepTheCharactersInUseAndReportThoseThatNoneHas) {
  sources tree;
  tree.run([](pipeline& line) {
    // The line break needs no glyph and must not be reported; the emoji must, with the file that
    // uses it.
    plan_fonts(line, {{"lang/zh.json", {U'龙', U'\n'}}, {"lang/en.json", {U'A', U'🐉'}}});
  });
  EXPECT_EQ(tree.problems(), "lang/en.json: no shipped font has U+1F409\n");

  const face cut(tree.content.write("cut.otf", tree.product("embedded/fonts/wide_cjk.otf")));
  EXPECT_TRUE(cut.has(U'龙'));
  EXPECT_FALSE(cut.has(U'虎'));
}

/// Its Z, B and S are as round as 2, 8 and 5, so a suffix takes other letterforms; words keep the face's own.
TEST(Fonts, ALetterAfterADigitTakesTheFormOfASuffix) {
  sources tree;
  tree.run([](pipeline& line) { plan_fonts(line, {}); });
  const face shipped(tree.product("embedded/fonts/qm.otf"));
  // `after` is the character that stands before the drawn one: a digit makes a letter a suffix, an
  // A makes it part of a word.
  const auto drawn = [&](char32_t character, char32_t after) { return shipped.outline(character, 50, 41, after); };
  for (const char32_t letter : std::u32string_view(U"BZSOgz")) {
    EXPECT_NE(drawn(letter, U'3'), drawn(letter, U'A')) << static_cast<char>(letter);
  }
  EXPECT_EQ(drawn(U'8', U'3'), drawn(U'8', U'A'));
}

TEST(Fonts, TheBitmapFontHasEveryPrintableCharacterOnItsLine) {
  sources tree;
  tree.run([](pipeline& line) { plan_fonts(line, {}); });
  const bitmap page = decode_png(tree.product("embedded/bitmap_font.png"));
  ASSERT_EQ(std::pair(page.width, page.height), std::pair(512, 512));

  const xml_document descriptor(tree.product("embedded/bitmap_font.xml"));
  const auto glyphs = descriptor.root("font").child("chars").children("char");
  ASSERT_EQ(glyphs.size(), 95u);
  // The second check advances `code`, so the one on the width must come before it. Codes run from
  // the space, 32, to the tilde, 126, which makes 95; the space alone has no width.
  for (char code = ' '; const xml_element& glyph : glyphs) {
    EXPECT_EQ(glyph.number("width") > 0, code != ' ') << code;
    EXPECT_EQ(glyph.number("id"), code++);
  }
  // The glyphs are in order of their codes, so the distance from the space is the index. An l is
  // an upright stroke, and the middle of its box should be solid ink.
  const xml_element& stem = glyphs['l' - ' '];
  const auto middle = [&](const char* start, const char* size) {
    return static_cast<int>(stem.number(start) + stem.number(size) / 2);
  };
  EXPECT_EQ(pixel_at(page, middle("x", "width"), middle("y", "height")), 0xFFFFFFFF);
  EXPECT_NEAR(middle("xoffset", "width"), stem.number("xadvance") / 2, 3);
  EXPECT_NEAR(stem.number("yoffset") + stem.number("height"), 41 + 5, 2) << "the baseline and the outline below it";
}

TEST(Cache, MakesAnEntryOnceForAllWhoAskAtOnce) {
  const temp_folder folder;
  std::atomic<int> makings = 0;
  parallel_for(8, [&](std::size_t) {
    // The pause keeps the first making under way while others ask; a second making would give "2".
    // Each call opens a cache object of its own, so sharing one object is not what keeps the count
    // at 1.
    const auto slowly = [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      return std::to_string(++makings);
    };
    EXPECT_EQ(cache(folder.path()).fetch({"recipe", "input"}, slowly), "1");
  });
}

TEST(Cache, KeepsNoFailureAndTrustsNoDamagedEntry) {
  const temp_folder folder;
  cache store(folder.path());
  const auto fetch = [&](const cache::inputs& key, const char* made) { return store.fetch(key, [&] { return made; }); };
  EXPECT_THROW(store.fetch({"ab", "c"}, []() -> bytes { throw std::runtime_error("no"); }), std::runtime_error);
  EXPECT_EQ(fetch({"ab", "c"}, "first"), "first");
  // Joined, these parts give the same letters as the key above, so the cache has to tell where
  // they divide.
  EXPECT_EQ(fetch({"a", "bc"}, "other"), "other");

  // One byte short, an entry must be noticed as damaged and made again.
  for (const fs::path& entry : find_sources(folder.path(), ".made")) fs::resize_file(entry, fs::file_size(entry) - 1);
  EXPECT_EQ(fetch({"ab", "c"}, "again"), "again");
}

}  // namespace
}  // namespace qm::pack
