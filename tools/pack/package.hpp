#pragma once

#include "pack/pipeline.hpp"

namespace qm::pack {

/// Runs every stage and arranges the products as they are shipped. What is wrong stays in the pipeline's problems, and
/// the result has all that could be made in spite of it.
file_set make_package(pipeline& line, const fs::path& settings_file);

/// Brings a folder up to date: writes what differs, and deletes what an earlier call wrote and this one does not.
void write_package(const file_set& files, const fs::path& folder);

}  // namespace qm::pack
