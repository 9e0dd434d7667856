#pragma once

#include "pack/pipeline.hpp"

namespace qm::pack {

/// A ZIP archive that can be read by its local headers alone. It holds no clock time, so equal files give equal bytes.
bytes make_archive(const file_set& files, cache& store);

}  // namespace qm::pack
