/*
 * Checks that a picture can use one element of another file through a borrow instruction, by
 * comparing its pixels with those of a picture drawn directly.
 */
#include <gtest/gtest.h>

#include "host/posix/temp_folder.hpp"
#include "pack/art/svg.hpp"

namespace qm::pack {
namespace {

void write_svg(const fs::path& file, const std::string& body) {
  write_file(file,
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1" viewBox="0 0 2 1">)" + body + "</svg>");
}

TEST(Borrow, DrawsOnlyWhatIsUsedInTheLendersOwnStyle) {
  const temp_folder content;
  write_svg(content / "rigs/_defs.svg", "<style>.hide{fill:#f00}</style>");
  // The second path fills the right half and would show if the whole lender were drawn. The class
  // gets its red from the style in rigs, which the borrower's own folder lacks.
  write_svg(content / "rigs/dragon.svg", R"(<path id="head" class="hide" d="M0 0h1v1H0z"/><path d="M1 0h1v1H1z"/>)");
  write_svg(content / "art/title.svg", R"(<?borrow rigs/dragon.svg?><use href="#head"/>)");
  write_svg(content / "art/expected.svg", R"(<path fill="#f00" d="M0 0h1v1H0z"/>)");

  const auto pixels = [&](const char* name) {
    return drawing(load_svg(content / name, content.path())).render(1).pixels;
  };
  EXPECT_EQ(pixels("art/title.svg"), pixels("art/expected.svg"));

  fs::remove(content / "rigs/dragon.svg");
  try {
    pixels("art/title.svg");
    ADD_FAILURE() << "a missing lender is no fault";
  } catch (const file_error& error) {
    // The fault is charged to the picture that borrows, not to the absent file.
    EXPECT_EQ(error.file(), content / "art/title.svg");
    EXPECT_STREQ(error.what(), "borrows the missing rigs/dragon.svg");
  }
}

}  // namespace
}  // namespace qm::pack
