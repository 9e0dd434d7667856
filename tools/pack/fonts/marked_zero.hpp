#pragma once

#include "pack/support/cache.hpp"

namespace qm::pack {

/// The font file with a zero that no letter O passes for, so that "1.9O" never reads "1.90": the face's own slashed
/// zero where it has one, else a slash drawn across the counter of its zero.
bytes with_marked_zero(cache& store, bytes_view font);

}  // namespace qm::pack
