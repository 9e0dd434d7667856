#pragma once

#include "pack/support/cache.hpp"

namespace qm::pack {

/// The font file with a zero that no letter O passes for, so that "1.9O" never reads "1.90": the face's own slashed
/// zero where it has one, else a slash drawn across its zero. Given `suffix_face`, the letters that follow a digit
/// (those of "1.2aa", and the units of "09M 58S") take that face's letterforms, so that the rounded Z, B and S of a
/// display face stop passing for 2, 8 and 5.
bytes with_number_forms(cache& store, bytes_view font, const fs::path& suffix_face = {});

}  // namespace qm::pack
