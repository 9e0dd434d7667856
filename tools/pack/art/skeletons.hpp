#pragma once

#include "engine/motion/skeleton.hpp"
#include "pack/pipeline.hpp"

namespace qm::pack {

struct rigged_figure {
  skeleton_file file;
  /// The "viewBox" of its art, wherever the slots move that.
  rect frame;
};

/// Draws the parts of a rig's art and hangs them on its bones.
rigged_figure make_skeleton(pipeline& line, const fs::path& rig_file);

void plan_skeletons(pipeline& line);

}  // namespace qm::pack
