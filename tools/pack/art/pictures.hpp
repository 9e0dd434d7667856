#pragma once

#include "pack/pipeline.hpp"

namespace qm::pack {

/// An SVG file as PNG.
bytes draw_picture(pipeline& line, const fs::path& file);

/// The full-screen pictures, which are stored as JPEG. Some take many times longer than any other job.
void plan_jpeg_pictures(pipeline& line);
/// The other single pictures, the particle effects and the window's icon.
void plan_pictures(pipeline& line);
/// For each folder of "art/atlases", a description and its page as PNG and compressed.
void plan_atlases(pipeline& line);

}  // namespace qm::pack
