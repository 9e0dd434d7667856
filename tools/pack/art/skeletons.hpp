#pragma once

#include "engine/motion/skeleton.hpp"
#include "pack/pipeline.hpp"

namespace qm::pack {

/// Draws the parts of a rig's art and hangs them on its bones.
skeleton_file make_skeleton(pipeline& line, const fs::path& rig_file);

void plan_skeletons(pipeline& line);

}  // namespace qm::pack
