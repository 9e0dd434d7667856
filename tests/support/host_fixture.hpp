#pragma once

#include <gmock/gmock.h>

#include "engine/runtime/census.hpp"
#include "host/common/visible_texts.hpp"
#include "host/headless/headless_host.hpp"
#include "host/posix/temp_folder.hpp"

namespace qm::test {

/// A running headless host on a data folder of its own. Unless the options name a package, it gets one that holds
/// only the fonts, for the test to fill.
class host_fixture : public ::testing::Test {
 protected:
  explicit host_fixture(headless_options options = {});

  /// The cache directory is named after "resource.zip", so restart the host once that is written.
  void write_package(const std::string& relative_path, bytes_view content) const;
  void write_cache(const std::string& relative_path, bytes_view content) const;

  /// Taps the middle of the topmost text that reads so; the test fails when there is none.
  void tap_text(std::string_view text);

  temp_folder folder;
  headless_host host;
  /// The debug output so far.
  std::vector<std::string> debug_lines;

 private:
  connection listening_;
};

/// Options for a host that draws, and for one on the package that the build made.
headless_options rendering(headless_options options = {});
headless_options on_shipped_package(headless_options options = {});

/// A picture of one opaque colour, 0xRRGGBB, and its PNG file. Sizes are in pixels.
bitmap solid_bitmap(int width, int height, std::uint32_t color = 0xFFFFFF);
bytes solid_png(int width, int height, std::uint32_t color = 0xFFFFFF);
/// As 0xRRGGBB.
std::uint32_t color_at(const bitmap& picture, int x, int y);

/// How often the program has asked for that and not found it.
int times_missed(miss_kind kind, std::string_view name);

}  // namespace qm::test
