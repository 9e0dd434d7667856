#pragma once

#include <optional>

#include "pack/art/raster.hpp"

namespace qm::pack {

/// The largest texture that every supported GPU takes.
inline constexpr int LARGEST_PAGE_SIDE = 4096;

/// What is left of a picture when its clear margins are cut away.
struct cutout {
  cutout() = default;
  /// Of a wholly clear picture, one pixel is kept.
  cutout(std::string name, const bitmap& whole);

  std::string name;
  bitmap pixels;
  /// The whole picture, seen from the top left of `pixels`.
  pixel_box frame;
  bool is_clear = false;
};

/// Cutouts gathered on one picture. Each is fenced by its own repeated edges and shares no 4x4 block with another, so
/// neither filtering nor compression lets it bleed.
struct page {
  bitmap pixels;
  /// In the order of the cutouts.
  std::vector<pixel_box> places;
};

/// On a square of the given side, or else as tightly as they go. Throws when they do not fit.
page pack_page(std::span<const cutout> cutouts, std::optional<int> side = std::nullopt);

/// Whether the pictures of an atlas keep the size they had before they were cut.
enum class margins { restored, dropped };

/// The description that `texture_atlas::parse` reads.
std::string describe_page(std::span<const cutout> cutouts, const page& packed, margins mode);

}  // namespace qm::pack
