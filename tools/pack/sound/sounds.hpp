#pragma once

#include "pack/pipeline.hpp"

namespace qm::pack {

/// Every score and recipe under "sound", levelled, as MP3.
void plan_sounds(pipeline& line);

}  // namespace qm::pack
