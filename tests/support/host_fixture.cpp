/*
 * Sets up the headless host that tests run on, with its data in a temporary folder and a package
 * that is either the test's own, the default one or a bare one made here. It also offers helpers
 * to write files into package and cache, to tap a visible text, and to make and read small
 * pictures.
 */
#include "support/host_fixture.hpp"

#include "engine/ports/ports.hpp"
#include "host/common/fonts.hpp"
#include "host/posix/pictures.hpp"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

/// The faces that the shipped fonts are cut from.
constexpr std::pair<const char*, const char*> INSTALLED_FONTS[] = {
    {"qm.otf", "opentype/cherrybomb/CherryBomb-Regular.otf"},
    {"qm_korean.ttf", "truetype/nanum/NanumSquareRoundEB.ttf"},
    {"wide.ttf", "truetype/noto/NotoSans-Bold.ttf"},
    {"wide_arabic.ttf", "truetype/noto/NotoSansArabic-Bold.ttf"},
    {"wide_thai.ttf", "truetype/noto/NotoSansThai-Bold.ttf"},
    {"wide_cjk.otf", "opentype/noto/NotoSansCJK-Bold.ttc"},
};

headless_options placed_in(const temp_folder& folder, headless_options options) {
  options.data_dir = folder / "data";
  // A package named by the test is left alone. Otherwise one is made that holds nothing but links
  // to the installed fonts.
  if (!options.package.empty()) return options;

  options.package = folder / "package";
  const fs::path fonts = options.package / "embedded" / FONT_FOLDER;
  fs::create_directories(fonts);
  for (const auto& [name, installed] : INSTALLED_FONTS) {
    fs::create_symlink(fs::path("/usr/share/fonts") / installed, fonts / name);
  }
  return options;
}

}  // namespace

// The host is built from the folder, so the folder must be declared before it in the class;
// members are initialised in the order of declaration.
host_fixture::host_fixture(headless_options options)
    : host(placed_in(folder, std::move(options))),
      listening_(host.debug_line.connect([this](std::string_view line) { debug_lines.emplace_back(line); })) {}

// Reaches the host only if the test named no package, since only then does the host use this
// folder.
void host_fixture::write_package(const std::string& relative_path, bytes_view content) const {
  folder.write(fs::path("package") / relative_path, content);
}

void host_fixture::write_cache(const std::string& relative_path, bytes_view content) const {
  ASSERT_TRUE(host_ports().files.write_cache(relative_path, content)) << relative_path;
}

void host_fixture::tap_text(std::string_view text) {
  const auto found = find_text(text);
  // A failed assertion leaves only this function; the calling test goes on unless it checks for
  // the failure itself.
  ASSERT_TRUE(found) << "no visible text reads \"" << text << '"';
  host.tap(found->unclipped.center());
}

headless_options rendering(headless_options options) {
  options.render = true;
  return options;
}

headless_options on_shipped_package(headless_options options) {
  options.package = default_package();
  return options;
}

bitmap solid_bitmap(int width, int height, std::uint32_t color) {
  bitmap picture{width, height};
  // The colour is read as 0xRRGGBB and its top byte is ignored: 0x102030 becomes 16, 32, 48 and a
  // full alpha of 255.
  const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
  for (int i = 0; i < width * height; ++i) {
    picture.pixels.insert(picture.pixels.end(), {channel(16), channel(8), channel(0), 255});
  }
  return picture;
}

bytes solid_png(int width, int height, std::uint32_t color) { return encode_png(solid_bitmap(width, height, color)); }

std::uint32_t color_at(const bitmap& picture, int x, int y) {
  // Four bytes per pixel, row after row: in a picture 10 wide, x 2 and y 1 begin at byte 48. An
  // index past the end throws, but an x beyond the width reads from a later row.
  const std::size_t at = std::size_t{4} * (y * picture.width + x);
  return picture.pixels.at(at) << 16 | picture.pixels.at(at + 1) << 8 | picture.pixels.at(at + 2);
}

int times_missed(miss_kind kind, std::string_view name) {
  const miss_tally& tally = misses(kind);
  const auto found = tally.find(name);
  return found == tally.end() ? 0 : found->second;
}

}  // namespace qm::test
