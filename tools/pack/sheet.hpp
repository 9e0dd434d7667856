#pragma once

#include "engine/ports/pictures.hpp"
#include "pack/pipeline.hpp"

namespace qm::pack {

struct sheet_options {
  /// SVGs, rigs, and folders of either.
  std::vector<fs::path> sources;
  /// Gives every animation of a rig a row of frames, in place of one picture of the figure.
  bool film = false;
  int columns = 8;
  /// In pixels; the height follows from the pictures.
  int tile_width = 240;
  std::uint32_t background = 0x6B5A8E;
};

/// Labelled pictures side by side. Skeletons are posed and drawn by the engine, as the game would.
bitmap draw_sheet(pipeline& line, const sheet_options& options);

}  // namespace qm::pack
